/*
 * Walks a clip depth first, its own scripts in frame order before its children's, and extends the
 * dotted path by the child's name at each step down.
 */
#include "runtime/content/clip_def.h"

namespace trm {

void ClipDef::forEachAction(const std::function<void(const Action&, const std::string&)>& visit,
                            const std::string& path) const {
    for (const auto& [frame, script] : scripts) {
        for (const Action& action : script) visit(action, path);
    }
    for (const Placement& child : children) {
        if (child.clip) child.clip->forEachAction(visit, path.empty() ? child.name : path + "." + child.name);
    }
}

}  // namespace trm
