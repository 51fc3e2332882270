/*
 * Builds the publisher's layer and starts its parts in order, once.
 */
#include "services/tamsel_manager.h"

#include "runtime/runtime.h"

namespace trm {

// Members are built in the order of their declaration, and the later ones take references to
// earlier ones, so the declarations must keep this order.
TamselManager::TamselManager(const ServiceContext& context)
    : advert(context),
      analyticsShare(context),
      analytics(context, advert, analyticsShare),
      tool(context, advert, analytics),
      adManager(context, advert, analytics, tool),
      adsStart_(context.runtime.scheduler()) {}

void TamselManager::Init() {
    if (!std::exchange(firstFlg, false)) return TamselTool::Log("the layer has already started");
    tool.Init();
    analytics.Init();
    adsStart_.start(1000, [this] { adManager.Init(); });
}

}  // namespace trm
