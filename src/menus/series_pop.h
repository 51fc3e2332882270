#pragma once

#include "framework/timeline_pop_up.h"
#include "shell/services.h"

namespace trm {

/// Four other apps of the maker; each icon opens the app's page in the browser.
class SeriesPop final : public TimelinePopUp {
public:
    explicit SeriesPop(Services& services) : TimelinePopUp(services, "ui/select/SeriesPop"), services_(services) {}
    void _init() override;

private:
    Services& services_;
};

}  // namespace trm
