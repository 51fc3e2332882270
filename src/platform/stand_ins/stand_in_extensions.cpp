#include "platform/stand_ins/stand_in_extensions.h"

#include "runtime/ports/device.h"
#include "runtime/runtime.h"

namespace trm {

// The map points at members of this object, which are declared before it and so already exist when
// it is filled.
StandInExtensions::StandInExtensions(Runtime& runtime, const DeviceFacts& device, const StandInSetup& setup)
    : ads(runtime, setup.ads),
      analytics(runtime.scheduler()),
      attribution(runtime.scheduler()),
      gameAnalytics(runtime.scheduler()),
      shareAndroid(runtime.scheduler()),
      shareIos(runtime.scheduler()),
      byId_{{setup.ids.ads, &ads},
            {setup.ids.analytics, &analytics},
            {setup.ids.attribution, &attribution},
            {setup.ids.gameAnalytics, &gameAnalytics},
            {setup.ids.shareAndroid, &shareAndroid},
            {setup.ids.shareIos, &shareIos}} {
    byId_.erase("");
    // Its configuration holds keys for Android only.
    gameAnalytics.answers["start"] = device.isAndroid();
    shareIos.answers["isSupported"] = true;
}

// An unknown id gives null, and the object returned stays owned here.
ExtensionContext* StandInExtensions::context(const std::string& id) {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

}  // namespace trm
