#pragma once

#include <functional>

#include "runtime/content/folder.h"
#include "runtime/ports/graphics.h"

namespace trm {

struct FolderGroup {
    std::string folder;
    const Folder::Group* group = nullptr;
};

/// The drawing that an id means in a folder; its group is null when there is none.
using FindGroup = std::function<FolderGroup(const std::string& folder, const std::string& id)>;

/// One document for a drawing: its text, and everything that it takes with <use>, from whichever file.
SvgSource composeSvg(const FolderGroup& drawing, const FindGroup& find);

}  // namespace trm
