/*
 * Passes the maker's messenger details to MyUtil when its button is pressed, and plays the click
 * sound as part of closing.
 */
#include "popups/line_at_pop.h"

#include "framework/my_util.h"
#include "framework/settings.h"
#include "shell/services.h"

namespace trm {

LineAtPop::LineAtPop(Services& services) : TimelinePopUp(services, "ui/popups/line_at_pop"), services_(services) {}

void LineAtPop::_init() {
    TimelinePopUp::_init();
    // The button has no sound of its own because _close plays it.
    addCloseButton("_in.close_btn", {.sound = std::nullopt});
    addButton("_in.lineAt_btn", [this] {
        // The settings are read at the press, not at _init.
        const Settings::Maker& maker = services_.settings.maker;
        MyUtil::_line_friend(services_.device, {maker.domain, maker.appID, std::string(Services::appName),
                                                std::string(Services::appPrefix)});
    });
}

void LineAtPop::_close() {
    playSE(SOUND_ID::SYSTEM_BUTTON);
    TimelinePopUp::_close();
}

}  // namespace trm
