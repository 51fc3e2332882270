#pragma once

#include <string>

#include "services/extension.h"
#include "services/service_context.h"

namespace trm {

/// The attribution SDK, behind its extension.
class AttributionSdk {
public:
    explicit AttributionSdk(const ServiceContext& context);

    void AdjustInit();
    void trackEvent(const std::string& token);

private:
    const Settings& settings_;
    Extension extension_;
};

/// The game-analytics SDK, behind its extension. It has keys for Android only, and refuses to start elsewhere.
class GameAnalyticsSdk {
public:
    explicit GameAnalyticsSdk(const ServiceContext& context);

    void GAInit();
    /// Dropped unless the SDK has started.
    void designEvent(const std::string& name);

private:
    const Settings& settings_;
    Extension extension_;
    bool started_ = false;
};

}  // namespace trm
