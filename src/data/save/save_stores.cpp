/*
 * Hands out stores by name from one map, making the shared engine at the first request and each
 * store at its own.
 */
#include "data/save/save_stores.h"

#include "data/save/one_sql.h"

namespace trm {

SaveStores::SaveStores(Runtime& runtime, Device& device) : runtime_(runtime), device_(device) {}

// Defined here because deleting the engine needs the complete OneSQL type.
SaveStores::~SaveStores() = default;

MySqlLite& SaveStores::getLocal(const std::string& name, const SaveOptions& options) {
    if (!engine_) engine_ = std::make_unique<OneSQL>(runtime_, device_, name, options);
    return stores_.try_emplace(name, *engine_, name).first->second;
}

}  // namespace trm
