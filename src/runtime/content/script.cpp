/*
 * Turns one line of frame script into a flat list of actions. The text is split at semicolons, and
 * prefixes are peeled off each sentence in a fixed order: condition, once, target. What is left is
 * either a shorthand, whose expansion goes through the same reader again, or a verb with its
 * arguments. A sentence that fits neither ends the reading with a ContentError that carries the
 * line's position.
 */
#include "runtime/content/script.h"

#include <charconv>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include "runtime/content/yaml.h"

namespace trm {
namespace {

// The expansions are bare verbs, because they take over the prefixes of the sentence that names
// them. None uses another shorthand, which keeps the recursion in readActions one level deep.
const std::map<std::string, std::string> kShorthands = {
    {"start", "play 2"},
    {"loop", "play 2"},
    {"rest", "stop; hide; input off; children off"},
    {"shown_rest", "stop; input off; children off"},
    {"tap_rest", "children off; hit tap_area; input on; stop"},
};

std::optional<double> asNumber(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto read = std::from_chars(word.data(), end, value);
    // The whole word must be a number, so "12px" is refused. The negated comparison also turns
    // away NaN, for which < is false.
    if (read.ec != std::errc{} || read.ptr != end || !(std::abs(value) < 1e6)) return std::nullopt;
    return value;
}

/// False when the verb is unknown or its arguments do not suit it.
bool readVerb(Action& action, const std::string& verb, std::span<const std::string> arguments) {
    const std::size_t count = arguments.size();
    const std::string first = count > 0 ? arguments[0] : "";
    const auto is = [&](Verb known, double number = 0, const std::string& word = "") {
        action.verb = known;
        action.number = number;
        action.word = word;
        return true;
    };
    if (count == 0) {
        if (verb == "stop") return is(Verb::stop);
        if (verb == "play") return is(Verb::play);
        if (verb == "show" || verb == "hide") return is(Verb::visible, verb == "show");
        if (verb == "random") return is(Verb::random);
        if (verb == "remove") return is(Verb::remove);
    } else if (count == 1) {
        const auto number = asNumber(first);
        if (verb == "stop" || verb == "play") {
            // A number picks a frame, any other word a label: "play 2" gives number 2 and no word,
            // "play walk" gives number 0 and the word walk.
            return is(verb == "stop" ? Verb::gotoAndStop : Verb::gotoAndPlay, number.value_or(0), number ? "" : first);
        }
        if (verb == "alpha" && number) return is(Verb::alpha, *number);
        if ((verb == "input" || verb == "children") && (first == "on" || first == "off")) {
            return is(verb == "input" ? Verb::input : Verb::children, first == "on");
        }
        if (verb == "hit") return is(Verb::hit, 0, first == "none" ? "" : first);
        if (verb == "sound") return is(Verb::sound, 0, first);
        if (verb == "call") return is(Verb::call, 0, first);
    } else if (count == 2 && verb == "call") {
        if (const auto number = asNumber(arguments[1])) return is(Verb::call, *number, first);
    }
    return false;
}

void readActions(Script& script, const std::string& text, const Action& common) {
    std::istringstream sentences(text);
    for (std::string sentence; std::getline(sentences, sentence, ';');) {
        std::istringstream stream(sentence);
        const std::vector<std::string> all{std::istream_iterator<std::string>(stream), {}};
        if (all.empty()) continue;

        Action action = common;
        std::span words(all);
        // Needs a third word, so that a verb is left after the flag; "if ready" alone ends in the
        // error below.
        if (words.size() > 2 && words[0] == "if") {
            action.flag = words[1];
            words = words.subspan(2);
        }
        if (words.size() > 1 && words[0] == "once") {
            action.once = true;
            words = words.subspan(1);
        }
        std::string verb = words[0];
        // The last dot parts target from verb, so a path may hold dots itself. "^door.play" gives
        // sibling true, target door and verb play; "^.play" leaves the target empty, which means
        // the holder itself.
        if (const std::size_t dot = verb.rfind('.'); dot != std::string::npos) {
            action.sibling = verb.starts_with('^');
            action.target = verb.substr(action.sibling, dot - action.sibling);
            verb.erase(0, dot + 1);
        }

        if (const auto shorthand = kShorthands.find(verb); shorthand != kShorthands.end() && words.size() == 1) {
            readActions(script, shorthand->second, action);
        } else if (readVerb(action, verb, words.subspan(1))) {
            script.push_back(std::move(action));
        } else {
            throw ContentError(common.where, "cannot read the action '" + sentence.substr(sentence.find(all[0])) + "'");
        }
    }
}

}  // namespace

Script readScript(const Yaml& line) {
    Action common;
    common.where = line.where();
    Script script;
    readActions(script, line.text(), common);
    return script;
}

}  // namespace trm
