#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/sound/sound_id.h"

namespace trm {

class Situation;

/// One thing that an actor's state does: to a clip of the actor, or a sound, or anything else.
class Cue {
public:
    /// A frame number or a label.
    using Frame = std::variant<int, std::string_view>;
    enum class Does { show, play, hold };

    Cue(Does does, std::string_view path, Frame frame = 0) : does_(does), path_(path), frame_(frame) {}
    Cue(SOUND_ID sound) : sound_(sound) {}
    template <std::invocable Effect>
    Cue(Effect effect) : effect_(std::move(effect)) {}

    /// Empty for a sound or an effect.
    std::string_view path() const { return path_; }
    void perform(Situation& stage) const;

private:
    Does does_ = Does::show;
    std::string_view path_;
    Frame frame_;
    SOUND_ID sound_ = SOUND_ID::NONE;
    std::function<void()> effect_;
};

/// Shown as it stands.
inline Cue shown(std::string_view path) {
    return {Cue::Does::show, path};
}
/// Shown, and played from frame 2 or from the given frame.
inline Cue started(std::string_view path, Cue::Frame from = 2) {
    return {Cue::Does::play, path, from};
}
/// Shown, and stopped at the given frame.
inline Cue held(std::string_view path, Cue::Frame at) {
    return {Cue::Does::hold, path, at};
}

/// What becomes of an actor's clips when its state changes.
enum class Leaving { hidden, hiddenAndStopped };

/// The part of Actor that does not depend on its enum.
class ActorBase {
protected:
    ActorBase(Situation& stage, Leaving leaving) : stage_(stage), leaving_(leaving) {}

    void enter(int state);

    struct Entry {
        int state;
        Cue cue;
    };
    std::vector<Entry> table_;

private:
    Situation& stage_;
    Leaving leaving_;
};

/// Somebody or something on a stage that is in one state at a time: an enum, and a table of what each state shows.
/// Setting a state hides every clip that the table names, then performs that state's cues in order.
template <class State>
class Actor : ActorBase {
public:
    struct Row {
        State state;
        std::vector<Cue> cues;
    };

    /// It is in the enum's first state, but touches no clip until it is set.
    Actor(Situation& stage, std::initializer_list<Row> rows, Leaving leaving) : ActorBase(stage, leaving) {
        for (const Row& row : rows) {
            for (const Cue& cue : row.cues) table_.push_back({int(row.state), cue});
        }
    }

    void set(State state) { enter(int(state_ = state)); }
    operator State() const { return state_; }
    template <class... States>
    bool is(States... states) const {
        return ((state_ == states) || ...);
    }

private:
    State state_{};
};

}  // namespace trm
