#pragma once

#include <array>
#include <optional>
#include <utility>

#include "runtime/rig/part.h"

namespace trm {

struct HeadView {
    /// From the head's own coordinates, with the origin in its middle, to the person's.
    Matrix matrix;
    double facing = 0;
    double pitch = 0;
    /// The angle, clockwise, to which loose things hang at this moment.
    double trail = 0;
    bool eyesShut = false;
    bool mouthOpen = false;
};

/// The figures of a head, without where it is.
struct HeadFigures {
    Figure head;
    std::optional<Figure> farHair;
};

/// The last few heads of one person, by all that their figures depend on. A head that looks as it did a moment ago,
/// which is most of the time even while the body moves, is not drawn again.
class HeadMemo {
public:
    const HeadFigures* find(std::uint64_t key) const;
    const HeadFigures& keep(std::uint64_t key, HeadFigures figures);

private:
    std::array<std::pair<std::uint64_t, std::optional<HeadFigures>>, 4> kept_{};
    std::size_t next_ = 0;
};

/// Adds the head with its face, hair and all that is worn on it. `look` and `face` must live as long as `memo`.
void drawHead(const Appearance& look, const Face& face, const HeadView& view, Parts& parts, HeadMemo& memo);

}  // namespace trm
