/*
 * Runs a timeline: a change of frame places or retires the keyed children, lets new ones begin,
 * and then runs the frame's own script. Both tick, which advances by one frame, and goTo, which
 * jumps, change frames through enter. Scripts act on this clip, on nodes below it or on a sibling,
 * and their calls climb the holders to the nearest handler. A script or handler may destroy the
 * clip that is running it, so methods that go on afterwards hold a Ref to themselves and check it.
 */
#include "runtime/clip.h"

#include <utility>

#include "runtime/animator.h"
#include "runtime/content/clip_def.h"
#include "runtime/content/library.h"
#include "runtime/trace.h"

namespace trm {
namespace {

constexpr int kMaxScriptDepth = 16;

void forEachClip(Node& top, const std::function<void(Clip&)>& visit) {
    const auto ifClip = [&](Node& node) {
        if (auto* clip = dynamic_cast<Clip*>(&node)) visit(*clip);
    };
    ifClip(top);
    if (const auto* container = dynamic_cast<Container*>(&top)) container->forEachDescendant(ifClip);
}

}  // namespace

Clip::Clip(Runtime& runtime, std::string_view name) : Clip(runtime, runtime.library().clip(name)) {
    // "ui/title/logo" gives "logo". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    setName(std::string(name.substr(name.rfind('/') + 1)));
    // The symbol's own properties come before the scripts, so what a frame-1 script sets is not
    // overwritten.
    Animator::dress(*this, runtime.library().symbol(name));
    stillFrame_ = runtime.library().symbol(name).stillFrame;
    runFirstScripts();
}

Clip::Clip(Runtime& runtime) : Clip(runtime, std::make_shared<ClipDef>()) {}

Clip::Clip(Runtime& runtime, std::shared_ptr<const ClipDef> def)
    : runtime_(runtime), def_(std::move(def)), placed_(def_->children.size()), startedIn_(runtime.frameNumber()) {
    runtime_.clips_.emplace_back(this);
    placeChildren();
}

Clip::~Clip() = default;

int Clip::totalFrames() const {
    return def_->frames;
}

std::string_view Clip::currentLabel() const {
    std::string_view current;
    int latest = 0;
    for (const auto& [label, frame] : def_->labels) {
        // With labels at 1, 10 and 20 and the playhead at 15, the label at 10 is left. Of two
        // labels on one frame, the one visited later wins.
        if (frame > frame_ || frame < latest) continue;
        current = label;
        latest = frame;
    }
    return current;
}

bool Clip::hasLabel(std::string_view label) const {
    return def_->labels.contains(label);
}

int Clip::frameOf(std::string_view label) const {
    const auto found = def_->labels.find(label);
    if (found == def_->labels.end()) throw ContentError(origin(), "no label '" + std::string(label) + "'");
    return found->second;
}

void Clip::play() {
    // A clip that already plays keeps its start frame; renewing it would let a play() in every
    // frame hold the clip still.
    if (!std::exchange(playing_, true)) startedIn_ = runtime_.frameNumber();
}

void Clip::onCall(std::string name, std::function<void()> handler) {
    onCall(std::move(name), [handler = std::move(handler)](int) { handler(); });
}

void Clip::onCall(std::string name, std::function<void(int)> handler) {
    // A second handler of the same name replaces the first.
    handlers_[std::move(name)] = std::move(handler);
}

void Clip::setFlag(const std::string& flag, bool on) {
    if (on) {
        flags_.insert(flag);
    } else {
        flags_.erase(flag);
    }
}

std::string Clip::origin() const {
    return def_->where.empty() ? path() : def_->where;
}

void Clip::tick() {
    if (playing_) held_ = false;  // played on by hand during a pause
    if (!held_) ++age_;
    // A clip started in this runtime frame waits until the next, so the frame it starts on is not
    // skipped. A clip of one frame never re-enters it, so its script does not repeat.
    if (playing_ && def_->frames > 1 && startedIn_ != runtime_.frameNumber()) {
        // The last frame wraps to 1. Nothing may follow enter here, since a script may have
        // destroyed this clip.
        return enter(frame_ == def_->frames ? 1 : frame_ + 1);
    }
    if (held_) return;
    if (startedIn_ != runtime_.frameNumber()) ++rested_;
    // With the playhead at rest only wobbles can move the children.
    if (def_->wobbles) placeChildren();
}

void Clip::goTo(int frame, bool playing) {
    // Set before enter, so that a stop or play in the target frame's script has the last word.
    playing_ = playing;
    startedIn_ = runtime_.frameNumber();
    // The clamp is what keeps nextFrame on the last frame and prevFrame on frame 1.
    frame = std::clamp(frame, 1, def_->frames);
    if (frame != frame_) enter(frame);
}

void Clip::enter(int frame) {
    frame_ = frame;
    rested_ = 0;
    // Actions marked once may run again after each return to frame 1.
    if (frame == 1) doneOnce_.clear();
    const Ref<Clip> self = this;
    // Newcomers begin before this frame's script, which can then rely on them. They are held as
    // Refs because the script of one may destroy another.
    for (const Ref<Clip>& newcomer : placeChildren()) {
        if (newcomer) newcomer->runFirstScripts();
    }
    // A newcomer's script may have sent this clip to another frame, whose script has then run
    // already; this one is dropped.
    if (self && frame_ == frame) runScript();
}

std::vector<Ref<Clip>> Clip::placeChildren() {
    std::vector<Ref<Clip>> newcomers;
    const Node* behind = nullptr;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placement& placement = def_->children[i];
        std::unique_ptr<Node>& child = placed_[i];
        if (!placement.existsAt(frame_)) {
            // The move leaves the slot null, so a return to the placement's frames makes a fresh
            // child.
            if (child) retire(std::move(child));
            continue;
        }
        if (!child) {
            child = Animator::make(placement, *this);
            // Goes right after the nearest earlier child that is still in this clip, which keeps
            // the display order equal to the placement order even when children appear late.
            insert(*child, behind ? indexOf(*behind) + 1 : 0);
            if (auto* clip = dynamic_cast<Clip*>(child.get())) {
                clip->placedBy_ = this;
                clip->stillFrame_ = placement.stillFrame;
                // Handed back instead of begun here, because the constructor must build the tree
                // without running scripts.
                newcomers.emplace_back(clip);
            }
        } else if (placement.moves) {
            Animator::pose(*child, placement, frame_, age_);
        }
        // Code may have moved the child to another parent, and then it cannot mark a position
        // here.
        if (child->parent() == this) behind = child.get();
    }
    return newcomers;
}

void Clip::retire(std::unique_ptr<Node> child) {
    child->removeFromParent();
    // The whole tree is stopped, so it does not play on once it is off the display.
    forEachClip(*child, &Clip::stop);
    if (auto* clip = dynamic_cast<Clip*>(child.get())) clip->placedBy_ = nullptr;  // it may outlive this one
    // Ownership passes on instead of ending here, since the child's own script may have caused
    // this change of frame and still be running.
    runtime_.retired_.push_back(std::move(child));
}

void Clip::runFirstScripts() {
    // Marked before anything runs, so a sibling's action that reaches this clip again does not
    // begin it twice.
    if (std::exchange(begun_, true)) return;
    const Ref<Clip> self = this;
    // Slots are emptied and refilled in place, so the loop stays valid when a child's script
    // changes this clip's frame.
    for (const auto& placed : placed_) {
        if (auto* child = dynamic_cast<Clip*>(placed.get())) child->runFirstScripts();
        if (!self) return;
    }
    // A child's script may already have moved the playhead, and frame 1's script is then skipped.
    if (frame_ == 1) runScript();
    if (self && stillFrame_ != 0) gotoAndStop(stillFrame_);
}

void Clip::runScript() {
    const auto def = def_;  // a callback may destroy this clip
    const auto script = def->scripts.find(frame_);
    if (script == def->scripts.end()) return;
    // Counts only nested runs of this clip's scripts, as when frame 2 goes to 3 and 3 back to 2.
    // The 17th level throws.
    if (++scriptDepth_ > kMaxScriptDepth) throw ContentError(origin(), "frame scripts go to each other without end");
    const Ref<Clip> self = this;
    for (const Action& action : script->second) {
        if (!action.flag.empty() && !flags_.contains(action.flag)) continue;
        // The action's address serves as its key, which holds because the clip keeps its
        // definition.
        if (action.once && !doneOnce_.insert(&action).second) continue;
        // A sibling that comes later has its own first script before anything is done to it.
        if (action.sibling && parent()) {
            auto* sibling = dynamic_cast<Clip*>(parent()->find(action.target.substr(0, action.target.find('.'))));
            if (sibling) sibling->runFirstScripts();
            if (!self) return;
        }
        perform(action);
        if (!self) return;
    }
    // The returns above skip this only when the clip, and the count with it, is gone.
    --scriptDepth_;
}

Node& Clip::addressee(const Action& action) {
    if (action.target.empty()) return *this;
    if (!action.sibling) return node(action.target);
    if (!parent()) throw ContentError(action.where, "no holder in which to find '" + action.target + "'");
    return parent()->node(action.target);
}

void Clip::perform(const Action& action) {
    Node& target = addressee(action);
    // Looked up only by the verbs that need it, so visible or alpha also works on a node without a
    // timeline.
    const auto timeline = [&]() -> Clip& {
        auto* clip = dynamic_cast<Clip*>(&target);
        if (!clip) throw ContentError(action.where, "'" + action.target + "' has no timeline");
        return *clip;
    };
    const int number = int(action.number);
    // A label is sought in the target's timeline, not in that of the clip whose script this is.
    const auto frame = [&] { return action.word.empty() ? number : timeline().frameOf(action.word); };
    switch (action.verb) {
        case Verb::stop: return timeline().stop();
        case Verb::play: return timeline().play();
        case Verb::gotoAndStop: return timeline().gotoAndStop(frame());
        case Verb::gotoAndPlay: return timeline().gotoAndPlay(frame());
        case Verb::random: return timeline().gotoAndPlay(runtime_.random().between(2, timeline().totalFrames()));
        case Verb::visible: return target.setVisible(number != 0);
        case Verb::alpha: return target.setAlpha(action.number);
        case Verb::input: return target.setInputEnabled(number != 0);
        case Verb::children: return timeline().setChildrenInputEnabled(number != 0);
        case Verb::hit: return timeline().setHitArea(action.word.empty() ? nullptr : &timeline().node(action.word));
        case Verb::remove: return target.removeFromParent();
        case Verb::sound: return runtime_.soundCue(action.word);
        case Verb::call:
            // A copy is called, because the handler may replace itself or destroy the clip that
            // stores it.
            if (const auto* found = findHandler(action.word)) return std::function(*found)(number);
            return trace(action.where, ": nobody answers '", action.word, "'");
    }
}

const std::function<void(int)>* Clip::findHandler(std::string_view name) const {
    for (const Node* holder = this; holder;) {
        const auto* clip = dynamic_cast<const Clip*>(holder);
        if (clip) {
            if (const auto found = clip->handlers_.find(name); found != clip->handlers_.end()) return &found->second;
        }
        // Taken off the display, a clip still calls the one whose timeline placed it.
        holder = holder->parent() || !clip ? holder->parent() : clip->placedBy_;
    }
    return nullptr;
}

void ClipPause::pause(Container& top) {
    forEachClip(top, [this](Clip& clip) {
        // A clip that is held and stopped is already under a pause and stays with it. One played
        // by hand since then is taken again.
        if (clip.held_ && !clip.playing_) return;
        held_.push_back({clip, clip.playing_});
        clip.stop();
        clip.held_ = true;
    });
}

void ClipPause::resume() {
    for (const auto& [clip, wasPlaying] : std::exchange(held_, {})) {
        if (!clip) continue;
        clip->held_ = false;
        // Clips that were stopped before the pause stay stopped, but age again now that they are
        // not held.
        if (wasPlaying) clip->play();
    }
}

}  // namespace trm
