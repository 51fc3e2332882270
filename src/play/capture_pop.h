#pragma once

#include <memory>
#include <string>

#include "framework/timeline_pop_up.h"
#include "runtime/leaves.h"

namespace trm {

/// Shows the picture that the camera has just taken. Its share buttons send nothing.
class CapturePop final : public TimelinePopUp {
public:
    explicit CapturePop(const PopUpContext& context);

    void _init() override;
    void _open() override;

    /// For the next opening. The picture is let go when the pop-up has closed.
    std::shared_ptr<const Picture> captureBd;
    std::string shareText;

private:
    void call_closed() override;

    Bitmap photo_;
};

}  // namespace trm
