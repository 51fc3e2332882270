#pragma once

#include "runtime/ports/stand_in_setup.h"

namespace trm {

struct Settings;

/// The stand-ins that this game asks of its platform: under the ids that the services look for, with our own ads.
StandInSetup standInSetup(const Settings& settings);

}  // namespace trm
