#pragma once

#include "platform/stand_ins/ad_stand_in.h"

namespace trm {

struct DeviceFacts;

/// A stand-in for each native extension, under the id that the setup gives it.
class StandInExtensions final : public Extensions {
public:
    StandInExtensions(Runtime& runtime, const DeviceFacts& device, const StandInSetup& setup);

    ExtensionContext* context(const std::string& id) override;

    AdStandIn ads;
    RecordingExtension analytics;
    RecordingExtension attribution;
    RecordingExtension gameAnalytics;
    RecordingExtension shareAndroid;
    RecordingExtension shareIos;

private:
    std::map<std::string, ExtensionContext*> byId_;
};

}  // namespace trm
