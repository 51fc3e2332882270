/*
 * Builds the ports on the runtime and the device, then hands them out as references in a Platform,
 * so this object must outlive that Platform.
 */
#include "platform/service_ports.h"

#include "runtime/ports/device.h"
#include "runtime/runtime.h"

namespace trm {

// http is declared before webViews, which needs it constructed.
ServicePorts::ServicePorts(Runtime& runtime, Device& device, const StandInSetup& setup)
    : http(runtime.scheduler()),
      webViews(runtime, http),
      smallFiles(device.storageFolder() / "stores"),
      extensions(runtime, device.facts(), setup),
      push(runtime.scheduler(), device.facts().pushEnvironment),
      runtime_(runtime),
      device_(device) {}

Platform ServicePorts::platformWith(Audio& audio) {
    return {runtime_, audio, device_, http, webViews, smallFiles, extensions, push};
}

}  // namespace trm
