#pragma once

#include "runtime/ports/push.h"
#include "runtime/scheduler.h"

namespace trm {

/// Stands in for the system's remote notifications: it grants every subscription, and no notification ever comes.
class PushStandIn final : public PushService {
public:
    PushStandIn(Scheduler& scheduler, const std::string& environment)
        : givenDescriptor("<key>aps-environment</key>\n<string>" + environment + "</string>\n"), reply_(scheduler) {}

    std::string descriptor() const override { return givenDescriptor; }
    std::vector<std::string> supportedStyles() const override { return givenStyles; }
    void subscribe() override {
        ++subscriptions;
        reply_.start(0, [this] { token(givenToken); });
    }

    std::string givenDescriptor;
    std::vector<std::string> givenStyles{"alert", "badge", "sound"};
    std::string givenToken = "stand-in";
    int subscriptions = 0;

private:
    Timer reply_;
};

}  // namespace trm
