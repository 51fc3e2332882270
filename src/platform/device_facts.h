#pragma once

#include "runtime/ports/device.h"

namespace trm {

/// What a phone of each kind says of itself.
DeviceFacts androidFacts();
DeviceFacts iosFacts();

}  // namespace trm
