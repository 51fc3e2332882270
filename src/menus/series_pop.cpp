/*
 * Wires the close button, the wall button and one icon for each entry of otherApps.
 */
#include "menus/series_pop.h"

#include "framework/my_util.h"
#include "framework/settings.h"
#include "services/ads/ad_manager.h"

namespace trm {

void SeriesPop::_init() {
    TimelinePopUp::_init();
    addCloseButton("_in.close_btn");
    addButton("_in.jisha_btn", [this] { services_.adManager._start_jishaWall(); });
    const Settings::Maker& maker = services_.settings.maker;
    int number = 0;
    for (const std::string& app : maker.otherApps) {
        // Counts from 1, so the first app belongs to icon_app1. The callback keeps its own copy of
        // the finished address.
        addButton("_in.icon_app" + std::to_string(++number),
                  [this, page = MyUtil::serverAddress(maker.domain, "/kv-" + app)] {
                      MyUtil::webOpen(services_.device, page);
                  });
    }
}

}  // namespace trm
