#pragma once

#include "play/result_pop.h"

namespace trm {

/// The result of a cleared play: the logo, a praise stamp, and the hero with a guardian (hogosha) who suits the stage.
class ClearPop final : public ResultPop {
public:
    /// The buttons of these two never show.
    static constexpr std::string_view EVENT_SHARE = "EVENT_SHARE";
    static constexpr std::string_view EVENT_LINEAT = "EVENT_LINEAT";

    explicit ClearPop(const Services& services);

    void _init() override;
    void _open() override;

private:
    void call_opened() override;
    void call_clearSound();
};

}  // namespace trm
