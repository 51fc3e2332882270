#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

struct Services;

/// Invites the player to follow the maker on a messenger service.
class LineAtPop final : public TimelinePopUp {
public:
    explicit LineAtPop(Services& services);

    void _init() override;
    void _close() override;

private:
    Services& services_;
};

}  // namespace trm
