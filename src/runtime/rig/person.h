#pragma once

#include <optional>

#include "runtime/node.h"
#include "runtime/picture.h"
#include "runtime/rig/head_art.h"
#include "runtime/rig/part.h"
#include "runtime/rig/role.h"

namespace trm {

/// A member of the cast: one leaf, drawn from the rig as a function of its holder's frame.
class Person final : public Node {
public:
    /// The holder owns its people, and so outlives them.
    Person(std::shared_ptr<const Role> role, const Clip& holder) : role_(std::move(role)), holder_(holder) {}

    /// From the back to the front, as they are at this moment.
    const Parts& parts() const;

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    Rect contentBounds(const Matrix& matrix) const override;
    bool contentCovers(Point local) const override;

    void paintParts(Canvas& canvas, const Paint& paint) const;
    void paintSprite(Canvas& canvas, const Paint& paint) const;
    /// The body as one, faded by the paint's alpha, with `origin` on a whole pixel.
    void paintFaded(Canvas& canvas, const Paint& paint, const Matrix& origin) const;
    std::array<const Held*, 3> heldAt(double frame) const;
    Parts assemble(const PersonTime& time, const std::array<const Held*, 3>& held) const;
    void notePartsInMotion() const;

    std::shared_ptr<const Role> role_;
    const Clip& holder_;
    mutable Parts parts_;
    /// Of each part: its figure's key, whether that changed in each of the last assemblies (a bit each, the latest
    /// lowest), and whether the part is in motion.
    mutable std::vector<std::uint64_t> partKeys_;
    mutable std::vector<unsigned> changes_;
    mutable std::vector<bool> moving_;
    mutable PersonTime partsTime_;
    mutable HeadMemo heads_;
    mutable std::array<const Held*, 3> partsHeld_{};
    /// A person in dots: the last sprite, and the key of the parts and the scale that it was made of.
    mutable std::optional<Picture> sprite_;
    mutable std::uint64_t spriteKey_ = 0;
    /// The body laid on one layer while it is faded, and the key of the parts and the turn that it was made of.
    mutable std::optional<Picture> faded_;
    mutable std::uint64_t fadedKey_ = 0;
};

}  // namespace trm
