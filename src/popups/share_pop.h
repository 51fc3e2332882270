#pragma once

#include <memory>
#include <string>

#include "framework/timeline_pop_up.h"
#include "runtime/leaves.h"

namespace trm {

/// Shows a picture with a share text. Its share buttons send nothing.
class SharePop final : public TimelinePopUp {
public:
    /// A stage's picture is shown in a frame, and a seal card without.
    enum Type { TYPE_SITUATION, TYPE_COLLECTION };

    explicit SharePop(const PopUpContext& context);

    void _init() override;
    void _open() override;
    void _close() override;

    // For the next opening; a closing resets them. Without a picture or a text the last one stays.
    std::shared_ptr<const Picture> shareBd;
    std::string shareText;
    Type type = TYPE_SITUATION;

private:
    Container& holder_;
    /// The box that the picture is fitted into.
    const Rect photoMax_;
    Bitmap photo_;
};

}  // namespace trm
