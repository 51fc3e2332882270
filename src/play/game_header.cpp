/*
 * Slides the bar of the play screen in and out and wires its buttons. slideIn() and slideOut()
 * only set the motion, and stepIn() and stepOut() move the bar by a frame when that motion is
 * theirs. Both slides are measured from restY_.
 */
#include "play/game_header.h"

#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "framework/button_manager.h"
#include "framework/my_util.h"
#include "runtime/content/track.h"
#include "runtime/text_field.h"
#include "shell/services.h"

namespace trm {
namespace {

constexpr double kParkedAbove = 200;
/// The slide out is as long as it would be in steps of this many units a frame.
constexpr double kOutStep = 12;

}  // namespace

std::string episodeLabel(const Pro& pro, int position) {
    // The last position takes this name before any number: of 30 episodes, position 29 is the
    // last.
    if (position == pro.SITUATION_NUM() - 1) return "最终话";
    return "第" + MyUtil::Han2Zen(std::to_string(position + 1)) + "话";
}

GameHeader::GameHeader(Services& services, Clip& bar, int position)
    : services_(services), bar_(bar), soundBtn_(services, bar.clip("sound_btn")), restY_(bar.y() + services.stdY) {
    const int stageNo = services.situationCustomPro.transrateSituationCustomNo(position);
    bar.text("situationNo_text").setText(episodeLabel(services.pro, position));
    bar.text("situationName_text").setText(services.pro.getSituationName(stageNo));
    // restY_ was read from the bar's placed position, so the bar may be parked only after that.
    bar.setY(restY_ - kParkedAbove);
    soundBtn_.regist();
    services.buttonManager.regist(bar.node("menu_btn"), lifetime_.guard([this] { dispatch(EVENT_MENU); }),
                                  PointerType::click, 0.9);
}

void GameHeader::_remove() {
    services_.buttonManager.removeEventListenerAll(bar_);
}

void GameHeader::stepIn() {
    if (motion_ != Motion::in) return;
    // Each frame covers three tenths of what is left: 200 units away it moves 60, then 42 of the
    // remaining 140. Below 5 it snaps to rest, or it would creep.
    const double distance = std::trunc(restY_ - bar_.y());
    if (std::abs(distance) >= 5) return bar_.setY(bar_.y() + 0.3 * distance);
    bar_.setY(restY_);
    motion_ = Motion::none;
}

void GameHeader::slideOut() {
    if (motion_ == Motion::out) return;
    motion_ = Motion::out;
    outFrom_ = bar_.y();
    const double beyondParked = outFrom_ - (restY_ - kParkedAbove);
    // From rest the way is 200 units: 200 / 12 rounds down to 16, and one more makes 17 frames and
    // 204 units. A bar already above its parked place gets 0 frames.
    outFrames_ = beyondParked < 0 ? 0 : int(std::floor(beyondParked / kOutStep)) + 1;
    outDone_ = 0;
}

void GameHeader::stepOut() {
    // This also stops a slide of 0 frames, which would divide by zero below.
    if (motion_ != Motion::out || outDone_ == outFrames_) return;
    ++outDone_;
    // It sets off gently, as the ending begins, and speeds away: the slide in, run backwards.
    const double share = eased(Ease::in, double(outDone_) / outFrames_);
    bar_.setY(outFrom_ - kOutStep * outFrames_ * share);
}

}  // namespace trm
