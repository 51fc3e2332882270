/*
 * Turns a state change into clip calls: whatever the table names is hidden first, then the new
 * state's cues run in table order.
 */
#include "stages/actor.h"

#include "stages/situation.h"

namespace trm {

void Cue::perform(Situation& stage) const {
    if (effect_) return effect_();
    if (sound_ != SOUND_ID::NONE) return stage.playSE(sound_);
    stage.node(path_).show();
    if (does_ == Does::show) return;
    Clip& clip = stage.clip(path_);
    std::visit([&](auto frame) { does_ == Does::play ? clip.gotoAndPlay(frame) : clip.gotoAndStop(frame); }, frame_);
}

void ActorBase::enter(int state) {
    for (const Entry& entry : table_) {
        if (entry.cue.path().empty()) continue;
        Node& node = stage_.node(entry.cue.path());
        node.hide();
        if (auto* clip = dynamic_cast<Clip*>(&node); clip && leaving_ == Leaving::hiddenAndStopped) clip->stop();
    }
    // This needs its own pass: states may share a clip, and a later row would hide what an earlier
    // cue had shown.
    for (const Entry& entry : table_) {
        if (entry.state == state) entry.cue.perform(stage_);
    }
}

}  // namespace trm
