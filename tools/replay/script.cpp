#include "replay/script.h"

#include <QString>
#include <iostream>
#include <map>
#include <stdexcept>

#include "replay/bench.h"
#include "replay/expectations.h"
#include "replay/monkey.h"

namespace trm {
namespace {

Point pointIn(const Command& command) {
    return {command.number(1), command.number(2)};
}

}  // namespace

void ScriptRunner::run(std::string_view script, const std::string& name) {
    for (const Command& command : Command::parse(script)) {
        try {
            if (command.name() != "sheet") sheet_.setCaption(command.text());
            perform(command);
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ":" + std::to_string(command.line) + ": " + command.text() + ": " +
                                     error.what() + " (frame " + std::to_string(game_.frameCount()) + ")");
        }
    }
}

void ScriptRunner::perform(const Command& c) {
    struct Verb {
        std::string_view usage;
        std::function<void()> perform;
    };
    const std::map<std::string_view, Verb> verbs{
        {"wait", {"FRAMES", [&] { game_.frames(c.count(1)); }}},
        {"tap", {"PATH|X [Y]", [&] { c.argumentCount() == 1 ? player_.tap(c.words[1]) : player_.tap(pointIn(c)); }}},
        {"poke", {"PATH", [&] { player_.poke(c.words[1]); }}},
        {"press", {"X Y", [&] { player_.press(pointIn(c)); }}},
        {"move", {"X Y", [&] { player_.move(pointIn(c)); }}},
        {"release", {"", [&] { player_.release(); }}},
        {"ok", {"", [&] { player_.ok(); }}},
        {"take", {"PATH", [&] { player_.take(c.words[1]); }}},
        {"drop", {"ITEM PATH", [&] { player_.drop(c.words[1], c.words[2]); }}},
        {"scroll", {"SCREEN", [&] { player_.scroll(c.integer(1)); }}},
        {"finish", {"", [&] { player_.finish(); }}},
        {"suspend", {"", [&] { game_.suspend(); }}},
        {"resume", {"SECONDS", [&] { game_.resume(c.count(1)); }}},
        {"restart", {"", [&] { game_.restart(); }}},
        {"stage", {"N", [&] { game_.enterStage(c.count(1)); }}},
        {"monkey", {"FRAMES [stay]", [&] { monkey(c); }}},
        {"expect", {"EXPECTATION...", [&] { expect(c.from(1)); }}},
        {"until", {"EXPECTATION...", [&] { until(c.from(1)); }}},
        {"forget", {"", [&] { game_.host().audio.played.clear(); }}},
        {"shot", {"FILE", [&] { shot(c.words[1]); }}},
        {"sheet", {"start|stop [COUNT|FILE]", [&] { sheet(c); }}},
        {"look", {"", [&] { look(); }}},
        {"memory", {"[LABEL]", [&] { memory(c); }}},
        {"repeat",
         {"TIMES COMMAND...",
          [&] {
              for (int i = 0; i < c.count(1); ++i) perform(c.from(2));
          }}},
    };
    const auto verb = verbs.find(c.name());
    if (verb == verbs.end()) throw std::runtime_error("there is no such command");
    c.check(verb->second.usage);
    verb->second.perform();
}

void ScriptRunner::expect(const Command& expectation) {
    if (const Verdict verdict = judge(game_, expectation); !verdict.holds) throw std::runtime_error(verdict.found);
}

void ScriptRunner::until(const Command& expectation) {
    game_.waitFor([&] { return judge(game_, expectation).holds; });
    expect(expectation);
}

void ScriptRunner::monkey(const Command& command) {
    const bool stays = command.argumentCount() > 1;
    if (stays && command.words[2] != "stay") throw std::runtime_error("only 'stay' may follow the frames");
    Monkey(player_).play(command.count(1), stays);
}

void ScriptRunner::sheet(const Command& command) {
    const bool detailed = command.argumentCount() > 1;
    if (command.words[1] == "start") return sheet_.start(detailed ? command.count(2) : SheetRecorder::kUsualCount);
    if (command.words[1] != "stop") throw std::runtime_error("'sheet' takes start or stop");
    detailed ? sheet_.save(command.words[2]) : sheet_.stop();
}

void ScriptRunner::shot(const std::string& file) {
    if (!savePng(game_.host().screen(), file)) throw std::runtime_error("cannot write " + file);
}

void ScriptRunner::memory(const Command& command) const {
    if (command.argumentCount() > 0) std::cout << command.words[1] << ' ';
    std::cout << QString::asprintf("resident_mb=%.0f", residentMegabytes()).toStdString() << '\n' << std::flush;
}

void ScriptRunner::look() const {
    std::cout << "frame " << game_.frameCount() << ", a touch reaches:\n";
    for (const Node* node : player_.sight().touchables()) {
        if (const auto point = player_.sight().pointOn(*node)) {
            std::cout << "  " << node->path() << " at " << int(point->x) << ' ' << int(point->y) << '\n';
        }
    }
}

}  // namespace trm
