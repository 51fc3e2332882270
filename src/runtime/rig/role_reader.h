#pragma once

#include "runtime/content/description.h"
#include "runtime/rig/role.h"

namespace trm {

/// Reads a placed `person`. `placement` has its channels already. docs/cast.md describes the format.
std::shared_ptr<const Role> readRole(Description& description, const Placement& placement, const Palette& palette);

/// Reads an entry like "motion walk" or "hair bob" as a person would use it, for tools that check everything.
void checkCastEntry(Library& library, const std::string& folder, const std::string& key);

}  // namespace trm
