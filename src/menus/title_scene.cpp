/*
 * Runs the title in one of two modes, chosen at construction from the saved op state. A press on
 * start merely raises a flag; play_loop takes it up and either changes to stage select or starts
 * the opening, whose frames it then counts until the game scene follows.
 */
#include "menus/title_scene.h"

#include <utility>

#include "data/states_manager.h"
#include "framework/my_util.h"
#include "framework/settings.h"
#include "framework/sound/sound_master_capsule.h"
#include "popups/line_at_pop.h"
#include "services/ads/ad_manager.h"
#include "shell/scene_controller.h"

namespace trm {

TitleScene::TitleScene(Services& services)
    : MenuScene(services, "ui/title/scene"), mode_(services.stm.states().op == 0 ? MODE_OP : MODE_DEFAULT) {
    services.sceneController.push_display();
    node("op_mc").setVisible(mode_ == MODE_OP);
    node("default_mc").setVisible(mode_ == MODE_DEFAULT);
    lowerOnTallScreen("lineAt_btn");
    lowerOnTallScreen("pp_btn");
}

void TitleScene::_start() {
    begin();
    if (services.adManager.zengamenCnt == 0) services.adManager._start_jishaZengamen();
    addButton("start_btn", [this] { event_start_btn(); });
    // This edition's content hides these two.
    addButton("lineAt_btn", [this] { popUpManager.openPopUp<LineAtPop>(); });
    addButton("pp_btn", [this] {
        MyUtil::webOpen(services.device, services.settings.links.LINK_PP);
        playSE(SOUND_ID::SYSTEM_BUTTON);
    });
    popUpManager.regist<LineAtPop>(0, services);
    popUpManager._init();
    if (mode_ == MODE_DEFAULT) {
        services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
        clip("default_mc.haikei").start();
    }
}

void TitleScene::play_loop() {
    // The opening's counter stands still as well while this holds.
    if (services.adManager._is_disp_interAdMC()) return;
    popUpManager.play_loop();
    // Reading the flag also clears it, so one press acts once.
    if (std::exchange(startBtnFlg_, false)) {
        if (mode_ == MODE_DEFAULT) return services.sceneController.toScene(SceneId::SelectScene);
        startOpening();
    }
    // Compares the old value and then raises it. The pass that starts the opening already counts,
    // so the change comes on the 97th pass, and later passes no longer match.
    if (startFlg_OP_ && startCnt_OP_++ == START_CNT_MAX_OP) services.sceneController.toScene(SceneId::GameScene);
}

void TitleScene::_remove() {
    MenuScene::_remove();
    // Stops the clips of both modes, whichever was on show.
    for (const char* path :
         {"op_mc.logo_mc", "op_mc.haikei_mc", "default_mc.hr", "default_mc.haikei", "default_mc.logo_mc"}) {
        clip(path).stop();
    }
}

void TitleScene::event_start_btn() {
    startBtnFlg_ = true;
    // Hidden at once, so that no second press can restart the opening's count.
    node("start_btn").hide();
    if (mode_ == MODE_DEFAULT) playSE(SOUND_ID::EFFECT_DECISITON);
}

void TitleScene::startOpening() {
    startFlg_OP_ = true;
    startCnt_OP_ = 0;
    playSE(SOUND_ID::EFFECT_CHIME);
    node("lineAt_btn").hide();
    node("pp_btn").hide();
    clip("op_mc.logo_mc").start();
    clip("op_mc.haikei_mc").start();
}

}  // namespace trm
