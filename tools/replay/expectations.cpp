/*
 * Answers whether the running game or its save is as a script says. judge() finds the
 * expectation's name in a table, checks the number of arguments against the entry's usage, and
 * only then calls the entry's function, so those functions index the words without a test of their
 * own. Nodes, pop-ups and the play are looked up through Sight, sounds come from the host's audio,
 * and progress is read from the saved file.
 */
#include "replay/expectations.h"

#include <QString>
#include <functional>
#include <map>
#include <stdexcept>

#include "data/element_at.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/sound/sound_id.h"
#include "play/game_scene.h"
#include "replay/headless_game.h"
#include "replay/saved_file.h"
#include "replay/sight.h"
#include "runtime/text_field.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

// The text is filled in for a match as well, since "not" can turn a match into a failure that
// needs a message.
Verdict equal(const std::string& found, const std::string& wanted) {
    return {found == wanted, "it is '" + found + "'"};
}

Verdict showing(const HeadlessGame& game, const Command& command, bool wanted) {
    const Node* node = Sight(game).find(command.words[1]);
    // A misspelt name must not pass for something hidden.
    if (!node) return {false, "nothing has that name"};
    return {node->showing() == wanted, node->path() + (node->showing() ? " shows" : " is hidden")};
}

Verdict scene(const HeadlessGame& game, const Command& command) {
    const auto started = game.services().sceneController.getStartClass();
    if (!started) return {false, "no scene has started"};
    // "title" will do for "TitleScene".
    const QString name = QString::fromStdString(std::string(nameOf(*started))).toLower();
    const QString wanted = QString::fromStdString(command.words[1]).toLower();
    return {name == wanted || name == wanted + "scene", "it is " + std::string(nameOf(*started))};
}

Verdict text(const HeadlessGame& game, const Command& command) {
    const auto* field = dynamic_cast<const TextField*>(Sight(game).find(command.words[1]));
    if (!field) return {false, "no text field has that name"};
    // Part of the text is enough: 12 is found in "120". The wanted words are joined by single
    // blanks, so a longer run of blanks has to stand in quotes.
    return {field->text().find(command.from(2).text()) != std::string::npos, "it says '" + field->text() + "'"};
}

Verdict frame(const HeadlessGame& game, const Command& command) {
    const auto* clip = dynamic_cast<const Clip*>(Sight(game).find(command.words[1]));
    if (!clip) return {false, "no clip has that name"};
    const std::string& wanted = command.words[2];
    // A label goes before a number: on a clip with a label "3", 3 means that label and not a frame
    // number. A word that is no label of the clip has to be a whole number, or integer() throws.
    return {clip->hasLabel(wanted) ? clip->currentLabel() == wanted : clip->currentFrame() == command.integer(2),
            "it is at frame " + std::to_string(clip->currentFrame())};
}

Verdict popUp(const HeadlessGame& game, const Command& command) {
    const PopUp* front = Sight(game).popUp();
    // A pop-up on its way in or out fails even under the right name, so waiting for one ends only
    // once it is open.
    if (front && !front->isOpen()) return {false, front->name() + " is opening or closing"};
    return equal(front ? front->name() : "none", command.words[1]);
}

// Throws on an unknown name, so that a misspelt sound is not taken for a silent one, even behind
// "not".
const std::string& assetIn(const Command& command) {
    if (!soundIdNamed(command.words[1])) throw std::runtime_error("no sound is called " + command.words[1]);
    return command.words[1];
}

Verdict sound(const HeadlessGame& game, const Command& command) {
    const int times = game.host().audio.timesPlayed(assetIn(command));
    // With TIMES the number must match exactly, so 0 asks that the sound was never played. Without
    // it, once is enough.
    return {command.argumentCount() > 1 ? times == command.count(2) : times > 0,
            "it was played " + std::to_string(times) + " times"};
}

Verdict sounding(const HeadlessGame& game, const Command& command) {
    std::vector<std::string> heard;
    for (const auto& pass : game.host().audio.sounding()) {
        if (pass.volume > 0) heard.push_back(pass.asset);
    }
    return {std::ranges::count(heard, assetIn(command)) > 0,
            heard.empty() ? "all is silent" : joined(heard) + " sounds"};
}

/// Compares what `describe` says of the play on the screen.
template <class Describe>
Verdict ofPlay(const HeadlessGame& game, const std::string& wanted, Describe describe) {
    const GameScene* play = Sight(game).playScreen();
    return play ? equal(describe(*play), wanted) : Verdict{false, "no play is on the screen"};
}

// Serves three expectations, whose own names are the wanted words. A play that is both cleared and
// over gives a text that equals none of them.
Verdict outcome(const HeadlessGame& game, const Command& command) {
    return ofPlay(game, command.name(), [](const GameScene& play) {
        const PlayRecord& record = play.record();
        if (record.cleared()) return record.gameOver() ? "clear and gameover" : "clear";
        return record.gameOver() ? "gameover" : "playing";
    });
}

// Compares the names as one line, so order and repeats count. Without an ID it holds when the list
// is empty.
Verdict items(const HeadlessGame& game, const Command& command) {
    return ofPlay(game, joined(command.arguments()), [&](const GameScene& play) {
        std::vector<std::string> ids;
        for (const int item : play.itemCtrl().items()) ids.push_back(game.services().pro.getItemName(item));
        return joined(ids);
    });
}

// The number is compared as text, so 03 does not match screen 3.
Verdict screen(const HeadlessGame& game, const Command& command) {
    return ofPlay(game, command.words[1], [](const GameScene& play) { return std::to_string(play.scroll().no()); });
}

Verdict stage(const HeadlessGame& game, const Command& command) {
    return ofPlay(game, command.words[1], [](const GameScene& play) { return std::to_string(play.stageNo()); });
}

/// From the file itself, by a connection of its own: what the game only remembers does not count.
SaveValue saved(const HeadlessGame& game, const std::string& key) {
    const auto record = savedRecord(game.options().data);
    const auto found = record.find(key);
    return found == record.end() ? SaveValue{} : found->second;
}

template <class List>
List savedList(const HeadlessGame& game, const std::string& key) {
    const SaveValue value = saved(game, key);
    // A key that the save lacks counts as an empty list, while a value of another type is an
    // error.
    if (value.absent()) return {};
    const auto* list = value.as<List>();
    if (!list) throw std::runtime_error("the saved " + key + " are not a list of the right kind");
    return *list;
}

std::vector<std::vector<int>> savedSeals(const HeadlessGame& game) {
    return savedList<std::vector<std::vector<int>>>(game, "collectionReleaseFlgs");
}

// Gives the indexes, from 0, of the flags that are not 0, as text to compare with script words:
// {0, 1, 0, 1} gives "1" and "3". A null from elementAt gives none.
std::vector<std::string> indexesRaised(const std::vector<std::vector<int>>& lists, int stageNo) {
    std::vector<std::string> raised;
    const std::vector<int>* flags = elementAt(lists, stageNo);
    for (std::size_t i = 0; flags && i < flags->size(); ++i) {
        if ((*flags)[i] != 0) raised.push_back(std::to_string(i));
    }
    return raised;
}

/// The wanted ones are saved, and every other one that is saved was so already when the script began.
Verdict seals(const HeadlessGame& game, const Command& command, const Outset& outset) {
    const Services& services = game.services();
    // The states hold a position; the saved lists are indexed by stage number, so it has to be
    // converted first.
    const int stageNo = services.situationCustomPro.transrateSituationCustomNo(services.stm.states().situationNo);
    const auto saved = indexesRaised(savedSeals(game), stageNo);
    const auto before = indexesRaised(outset.seals, stageNo);
    const auto wanted = command.arguments();
    const auto has = [](const auto& list, const std::string& index) { return std::ranges::count(list, index) > 0; };
    // With 0 saved before and 2 wanted, {0, 2} holds, {0} fails for want of 2, and {0, 2, 3} fails
    // over 3. With nothing wanted, it holds as long as no seal is new.
    const bool holds =
        std::ranges::all_of(wanted, [&](const auto& index) { return has(saved, index); }) &&
        std::ranges::all_of(saved, [&](const auto& index) { return has(wanted, index) || has(before, index); });
    std::string found = "stage " + std::to_string(stageNo) + " has " + (saved.empty() ? "none" : joined(saved));
    if (!before.empty()) found += ", and had " + joined(before) + " before the script";
    return {holds, found};
}

// Counts the flags that are not 0 and does not add their values: {1, 0, 2} gives 2.
int sum(const std::vector<int>& flags) {
    return int(std::ranges::count_if(flags, [](int flag) { return flag != 0; }));
}

// Counts over all stages and, unlike seals(), makes no difference between seals from before the
// script and new ones.
Verdict album(const HeadlessGame& game, const Command& command) {
    int count = 0;
    for (const auto& flags : savedSeals(game)) count += sum(flags);
    return {count == command.count(1), "the save has " + std::to_string(count) + " seals"};
}

Verdict cleared(const HeadlessGame& game, const Command& command) {
    const int count = sum(savedList<std::vector<int>>(game, "situationClearFlgs"));
    return {count == command.count(1), "the save has " + std::to_string(count) + " stages cleared"};
}

Verdict visible(const HeadlessGame& game, const Command& command) {
    return showing(game, command, true);
}

Verdict hidden(const HeadlessGame& game, const Command& command) {
    return showing(game, command, false);
}

using Judge = std::function<Verdict(const HeadlessGame&, const Command&, const Outset&)>;

/// For what does not depend on the script's outset.
Judge always(Verdict (*judge)(const HeadlessGame&, const Command&)) {
    return [judge](const HeadlessGame& game, const Command& command, const Outset&) { return judge(game, command); };
}

struct Kind {
    std::string_view usage;
    Judge judge;
};

// The usage decides how many arguments reach the judge, so a change to one has to fit the words
// that the other reads.
const std::map<std::string, Kind> kKinds{
    {"visible", {"PATH", always(visible)}},   {"hidden", {"PATH", always(hidden)}},
    {"clear", {"", always(outcome)}},         {"gameover", {"", always(outcome)}},
    {"playing", {"", always(outcome)}},       {"seals", {"[INDEX...]", seals}},
    {"album", {"N", always(album)}},          {"cleared", {"N", always(cleared)}},
    {"items", {"[ID...]", always(items)}},    {"screen", {"N", always(screen)}},
    {"stage", {"N", always(stage)}},          {"scene", {"NAME", always(scene)}},
    {"popup", {"NAME", always(popUp)}},       {"text", {"PATH TEXT...", always(text)}},
    {"frame", {"PATH FRAME", always(frame)}}, {"sound", {"NAME [TIMES]", always(sound)}},
    {"sounding", {"NAME", always(sounding)}},
};

}  // namespace

// Has to be taken before the script plays, since it reads the save as it is at the call.
Outset Outset::of(const HeadlessGame& game) {
    return {.seals = savedSeals(game)};
}

// With the default outset, every saved seal counts as new.
Verdict judge(const HeadlessGame& game, const Command& expectation, const Outset& outset) {
    if (expectation.name() == "not") {
        expectation.check("EXPECTATION...");
        // Only the result is turned round: an exception from the inner expectation passes through.
        // A second "not" is handled by the same recursion.
        Verdict verdict = judge(game, expectation.from(1), outset);
        verdict.holds = !verdict.holds;
        return verdict;
    }
    const auto kind = kKinds.find(expectation.name());
    if (kind == kKinds.end()) throw std::runtime_error("no expectation is called '" + expectation.name() + "'");
    expectation.check(kind->second.usage);
    return kind->second.judge(game, expectation, outset);
}

}  // namespace trm
