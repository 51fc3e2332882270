/*
 * Reads scripts and carries them out against the game, one command at a time. run() parses the
 * text and hands each command to perform(), which finds its verb in a table, checks the arguments
 * and calls the player, the game or a helper. A script can play another, so run() is entered again
 * from within play(). What belongs to the current script, its folder and its outset, is lent for
 * that time and put back afterwards. Failures travel outwards as exceptions and gain a file and
 * line at each level.
 */
#include "replay/script.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <iostream>
#include <map>
#include <stdexcept>

#include "play/game_scene.h"
#include "replay/bench.h"
#include "replay/monkey.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

Point pointIn(const Command& command) {
    return {command.number(1), command.number(2)};
}

/// A command of a script that failed, with where and why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives the place its value for as long as it lives, and then the old one back.
template <class Value>
class Lending {
public:
    // Both arguments must have exactly the same type where the template argument is deduced.
    Lending(Value& place, Value value) : place_(place), old_(std::exchange(place, std::move(value))) {}
    // Runs during an exception as well, so a played file that fails still gives the outer script
    // its values back.
    ~Lending() { place_ = std::move(old_); }
    Lending(const Lending&) = delete;
    Lending& operator=(const Lending&) = delete;

private:
    Value& place_;
    Value old_;
};

/// What the played file's options say of its start; the others are the run's.
struct Outlook {
    std::optional<int> stage;
    std::uint32_t seed = 1;
};

Outlook outlookOf(std::string_view script) {
    Outlook outlook;
    const std::vector<std::string> words = optionsOf(script);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that ends the line has no value and is passed over.
        const bool valued = i + 1 < words.size();
        // Wrapped in a Command so that count() can read the value as word 1: "--stage 3" becomes
        // the words "--stage" and "3". If an option is repeated, the last one holds.
        const Command option{.words = {words[i], valued ? words[i + 1] : ""}};
        if (words[i] == "--stage" && valued) outlook.stage = option.count(1);
        if (words[i] == "--seed" && valued) outlook.seed = std::uint32_t(option.count(1));
    }
    return outlook;
}

}  // namespace

std::string readScript(const std::filesystem::path& file) {
    QFile reader(QString::fromStdString(file.string()));
    if (!(file == "-" ? reader.open(stdin, QFile::ReadOnly) : reader.open(QFile::ReadOnly))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return reader.readAll().toStdString();
}

std::vector<std::string> optionsOf(std::string_view script) {
    const QString mark = "# options:";
    for (const QString& line : QString::fromUtf8(script.data(), qsizetype(script.size())).split(u'\n')) {
        // The mark must stand at the very start of the line, and only the first such line is read.
        if (!line.startsWith(mark)) continue;
        std::vector<std::string> words;
        // Splits as a command line does, so a quoted value with spaces stays one word.
        for (const QString& word : QProcess::splitCommand(line.sliced(mark.size())))
            words.push_back(word.toStdString());
        return words;
    }
    return {};
}

ScriptRunner::ScriptRunner(Player& player)
    : player_(player), game_(player.game()), sheet_(player.game()), outset_(Outset::of(game_)) {}

void ScriptRunner::run(std::string_view script, const std::string& name) {
    // The default name has no folder, so files are then looked for from the working directory.
    const Lending folder(folder_, std::filesystem::path(name).parent_path());
    for (const Command& command : Command::parse(script)) {
        try {
            // A sheet command is no caption of its own: the pictures keep the text of the command
            // before it.
            if (command.name() != "sheet") sheet_.setCaption(command.text());
            perform(command);
        } catch (const std::exception& error) {
            // What failed in a played file has named its frame already.
            const bool named = dynamic_cast<const Failure*>(&error);
            // An inner failure is only given a further prefix, as in "a.txt:3: play b.txt:
            // b.txt:7: ok: why (frame 120)".
            const std::string frame = named ? "" : " (frame " + std::to_string(game_.frameCount()) + ")";
            throw Failure(name + ":" + std::to_string(command.line) + ": " + command.text() + ": " + error.what() +
                          frame);
        }
    }
}

// The table is built for each call, since its functions refer to this very command.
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
        {"drop",
         {"ITEM PATH|X [Y]",
          [&] {
              // Two arguments are an item and a path, three are an item and a point.
              c.argumentCount() == 2 ? player_.drop(c.words[1], c.words[2])
                                     : player_.drop(c.words[1], Point{c.number(2), c.number(3)});
          }}},
        {"scroll", {"SCREEN", [&] { player_.scroll(c.integer(1)); }}},
        {"finish", {"", [&] { player_.finish(); }}},
        {"suspend", {"", [&] { game_.suspend(); }}},
        {"resume", {"SECONDS", [&] { game_.resume(c.count(1)); }}},
        {"restart", {"", [&] { game_.restart(); }}},
        {"stage", {"N", [&] { game_.enterStage(c.count(1)); }}},
        {"play", {"FILE", [&] { play(c.words[1]); }}},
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
              // The words from the third on form a command of their own: "repeat 3 wait 5"
              // performs "wait 5" three times. With 0 nothing is done.
              for (int i = 0; i < c.count(1); ++i) perform(c.from(2));
          }}},
    };
    const auto verb = verbs.find(c.name());
    if (verb == verbs.end()) throw std::runtime_error("there is no such command");
    // Comes before the verb's function, which reads words by their index.
    c.check(verb->second.usage);
    verb->second.perform();
}

void ScriptRunner::expect(const Command& expectation) {
    if (const Verdict verdict = judge(game_, expectation, outset_); !verdict.holds) {
        throw std::runtime_error(verdict.found);
    }
}

void ScriptRunner::until(const Command& expectation) {
    // The result of the wait is not needed: expect() judges once more, and after a vain wait it
    // throws with what was found.
    game_.waitFor([&] { return judge(game_, expectation, outset_).holds; });
    expect(expectation);
}

void ScriptRunner::play(const std::string& file) {
    // An absolute path replaces the folder, and "walk/../b.txt" becomes "b.txt", which is how
    // failures name it.
    const std::filesystem::path path = (folder_ / file).lexically_normal();
    const std::string script = readScript(path);
    const Outlook outlook = outlookOf(script);
    // The file begins as if it ran on its own: its sounds and seals are counted from here, and its chances are its own.
    game_.host().audio.played.clear();
    // Given back when play() returns, whereas the list of sounds stays as the played file leaves
    // it.
    const Lending outset(outset_, Outset::of(game_));
    if (outlook.stage) awaitStage(*outlook.stage);
    // Comes after the wait for the stage, so that chances drawn during the wait do not shift those
    // of the file. Without a seed option the seed is 1.
    game_.reseed(outlook.seed);
    run(script, path.string());
}

void ScriptRunner::awaitStage(int stageNo) {
    const SceneController& controller = game_.services().sceneController;
    const auto playing = [&] { return controller.getStartClass() == SceneId::GameScene; };
    // A play already under way could satisfy the wait below without any new start.
    if (playing()) throw std::runtime_error("it begins with the start of a stage, and a play is under way");
    const auto started = [&] {
        const GameScene* play = player_.sight().playScreen();
        // The start class alone is not enough: the scene must also be there, and with the right
        // stage.
        return playing() && play && play->stageNo() == stageNo;
    };
    game_.waitUntil(started, "stage " + std::to_string(stageNo) + " to start");
    game_.frames();
}

void ScriptRunner::monkey(const Command& command) {
    const bool stays = command.argumentCount() > 1;
    if (stays && command.words[2] != "stay") throw std::runtime_error("only 'stay' may follow the frames");
    // A new monkey for each command, so its seed takes in the frame at which the command begins.
    Monkey(player_).play(command.count(1), stays);
}

void ScriptRunner::sheet(const Command& command) {
    const bool detailed = command.argumentCount() > 1;
    if (command.words[1] == "start") return sheet_.start(detailed ? command.count(2) : SheetRecorder::kUsualCount);
    if (command.words[1] != "stop") throw std::runtime_error("'sheet' takes start or stop");
    // Without a file the span ends but its pictures are kept, so a later "sheet stop FILE" can
    // still save them.
    detailed ? sheet_.save(command.words[2]) : sheet_.stop();
}

void ScriptRunner::shot(const std::string& file) {
    // The path is used as written, not taken from the script's folder as play() does.
    if (!savePng(game_.host().screen(), file)) throw std::runtime_error("cannot write " + file);
}

void ScriptRunner::memory(const Command& command) const {
    if (command.argumentCount() > 0) std::cout << command.words[1] << ' ';
    // Rounded to whole megabytes, so 181.6 prints as 182, and flushed so that a reader at a pipe
    // sees it at once.
    std::cout << QString::asprintf("resident_mb=%.0f", residentMegabytes()).toStdString() << '\n' << std::flush;
}

void ScriptRunner::look() const {
    std::cout << "frame " << game_.frameCount() << ", a touch reaches:\n";
    for (const Node* node : player_.sight().touchables()) {
        // What has listeners but is covered or off the screen has no such point and is left out.
        if (const auto point = player_.sight().pointOn(*node)) {
            // Fractions are cut off, so the printed point may lie up to a unit from the one that
            // was tested.
            std::cout << "  " << node->path() << " at " << int(point->x) << ' ' << int(point->y) << '\n';
        }
    }
}

}  // namespace trm
