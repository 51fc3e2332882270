#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "runtime/container.h"
#include "runtime/runtime.h"

namespace trm {

struct Action;
struct ClipDef;

/// A container with a timeline: numbered frames from 1, labels, keyed children and frame scripts.
/// docs/architecture.md gives the rules that game logic may rely on.
class Clip : public Container {
public:
    /// Builds the clip named like "ui/title/logo". Its children exist, and the frame-1 scripts of its whole tree have
    /// run, when this returns. Throws ContentError.
    Clip(Runtime& runtime, std::string_view name);
    /// An empty clip of one frame.
    explicit Clip(Runtime& runtime);
    ~Clip() override;

    Runtime& runtime() const { return runtime_; }
    const ClipDef& definition() const { return *def_; }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the playhead, or "".
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const;
    /// Throws ContentError when there is no such label.
    int frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop() { playing_ = false; }
    /// A go-to runs the target frame's script at once, unless the playhead already stands there.
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(std::string_view label) { goTo(frameOf(label), true); }
    void gotoAndStop(std::string_view label) { goTo(frameOf(label), false); }
    /// Plays from frame 2, the frame after the rest.
    void start() { gotoAndPlay(2); }
    /// These stop the clip, and do not wrap.
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    /// Answers the `call NAME` and `call NAME 3` of this clip's scripts and of all below it; the nearest holder wins.
    void onCall(std::string name, std::function<void()> handler);
    void onCall(std::string name, std::function<void(int)> handler);
    /// True when this clip or one of its holders has a handler of that name.
    bool answersCall(std::string_view name) const { return findHandler(name) != nullptr; }
    /// Switches what the scripts' `if FLAG ...` does.
    void setFlag(const std::string& flag, bool on);

    /// Frames since the playhead last moved. People and wobbles live on by these two counts while a clip is stopped.
    int restedFrames() const { return rested_; }
    /// Frames since the clip was made.
    int age() const { return age_; }

protected:
    std::string origin() const override;

private:
    friend class Animator;
    friend class ClipPause;
    friend class Runtime;

    /// Builds the tree and runs no script.
    Clip(Runtime& runtime, std::shared_ptr<const ClipDef> def);

    void tick();
    void goTo(int frame, bool playing);
    void enter(int frame);
    std::vector<Ref<Clip>> placeChildren();
    void retire(std::unique_ptr<Node> child);
    void runFirstScripts();
    void runScript();
    void perform(const Action& action);
    Node& addressee(const Action& action);
    const std::function<void(int)>* findHandler(std::string_view name) const;

    Runtime& runtime_;
    std::shared_ptr<const ClipDef> def_;
    /// One for each placement of the definition; null while the playhead is outside its frames.
    std::vector<std::unique_ptr<Node>> placed_;
    /// The clip that owns this one as a child of its timeline.
    const Clip* placedBy_ = nullptr;
    /// Where the clip is held once it has begun, if not 0.
    int stillFrame_ = 0;
    int frame_ = 1;
    int rested_ = 0;
    int age_ = 0;
    int scriptDepth_ = 0;
    /// The runtime's frame in which the clip was started: it does not advance in that one.
    std::int64_t startedIn_;
    bool playing_ = true;
    bool held_ = false;
    bool begun_ = false;
    std::map<std::string, std::function<void(int)>, std::less<>> handlers_;
    std::set<std::string> flags_;
    std::set<const Action*> doneOnce_;
};

/// Stops every playing clip in a tree and holds its people still, then plays exactly those clips on.
class ClipPause {
public:
    /// Adds the tree, `top` included, to what is paused.
    void pause(Container& top);
    void resume();
    bool paused() const { return !held_.empty(); }

private:
    struct Held {
        Ref<Clip> clip;
        bool wasPlaying;
    };
    std::vector<Held> held_;
};

}  // namespace trm
