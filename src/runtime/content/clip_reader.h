#pragma once

#include <string>

#include "runtime/content/clip_def.h"

namespace trm {

class Library;

/// Reads a folder's entry or drawing, with all that it holds, as a clip. docs/content.md describes the format.
Placement readSymbol(Library& library, const std::string& folder, const std::string& name);

}  // namespace trm
