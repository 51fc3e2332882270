#pragma once

#include "play/result_pop.h"

namespace trm {

/// The result of a bad ending. It offers a hint a little before the other buttons.
class GameoverPop final : public ResultPop {
public:
    static constexpr std::string_view EVENT_HINT = "EVENT_HINT";

    explicit GameoverPop(const Services& services);

    void _init() override;
    void _open() override;

private:
    void call_opened() override;
};

}  // namespace trm
