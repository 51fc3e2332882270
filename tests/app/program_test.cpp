// The real program, run as a player runs it.
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <fstream>

#include "data/states_manager.h"
#include "platform/qt_convert.h"
#include "replay/headless_game.h"
#include "replay/player.h"
#include "support/test_game.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::MatchesRegex;

// In milliseconds, so two minutes, and counted afresh for each wait: a test with several waits may
// take several times as long.
constexpr int kPatience = 120'000;

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Polls by sleeping, without running an event loop, so a condition must fetch its own news. A
// condition is never interrupted; the deadline is looked at only between calls, 50 ms after the
// last one returned false.
bool eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); QThread::msleep(50)) {
        if (condition()) return true;
    }
    return false;
}

/// A process with no display, no sound device and a home of its own, unless `variables` say otherwise.
class Process : public QProcess {
public:
    // The program is started here, and a failure to start is not reported until outcome() puts the
    // error text in its brackets.
    Process(const QString& program, const QStringList& arguments, const QStringList& variables = {},
            ProcessChannelMode channels = MergedChannels) {
        QProcessEnvironment environment;
        // The environment starts empty and takes over only these three, so a DISPLAY or font
        // setting of the developer's own session cannot change a result.
        for (const char* kept : {"PATH", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) environment.insert(kept, qgetenv(kept));
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", text(home.path()));
        environment.insert("ALSOFT_DRIVERS", "none");
        // Splits at the first '=' only, so a value may contain more of them: "A=b=c" sets A to
        // "b=c". As these come last, they replace the settings above, as "ALSOFT_DRIVERS=wave"
        // does with "none".
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        setProcessEnvironment(environment);
        setWorkingDirectory(text(home.path()));
        setProcessChannelMode(channels);
        start(program, arguments);
    }

    // Members are destroyed after this body, so the program has been asked to end, and waited for,
    // before its home folder goes.
    ~Process() override {
        terminate();
        waitForFinished();
    }

    /// Waits for the end, and answers all that was printed and then "[STATUS]".
    std::string outcome() {
        // A crash, a timeout and a failed start all give the error text in place of a number, so
        // "[1]" can only be a regular exit with status 1. Call it once per process:
        // waitForFinished() also returns false for one that had already finished.
        const bool exited = waitForFinished(kPatience) && exitStatus() == NormalExit;
        return readAll().toStdString() + "[" + (exited ? std::to_string(exitCode()) : errorString().toStdString()) +
               "]";
    }

    TempFolder home;
};

/// The game as `cmake --install` leaves it.
class InstalledGame : public testing::Test, public TempFolder {
protected:
    // Runs before each test, so a test may write into its installation or delete from it without
    // harming the next. A failed assertion here keeps the test body from running.
    void SetUp() override {
        // Two levels up: an installation folder /b/share/x would give /b, which is handed to cmake
        // as the build folder.
        const auto build = installationFolder().parent_path().parent_path();
        ASSERT_THAT(Process("cmake", {"--install", text(build), "--prefix", text(path())}).outcome(),
                    testing::EndsWith("[0]"));
    }

    // The folder is a base class and so exists before this member is set, but the program itself
    // is there only after SetUp().
    const QString program = text(path() / "bin/terumika");
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
};

TEST_F(InstalledGame, WithoutADisplayItAnswersQuestionsAndSaysWhyItCannotPlay) {
    // MatchesRegex has to match the whole output, and standard error is merged into it, so a
    // single stray warning fails these checks too.
    EXPECT_THAT(Process(program, {"--version"}).outcome(), MatchesRegex("terumika [0-9.]+\n\\[0]"));
    EXPECT_THAT(Process(program, {"--help"}).outcome(), MatchesRegex("Usage: .*--ads.*\\[0]"));
    EXPECT_EQ(Process(program, {"--fast"}).outcome(), "terumika: Unknown option 'fast' (see --help)\n[1]");
    EXPECT_THAT(Process(program, {}).outcome(), MatchesRegex("terumika: cannot open a window[^\n]*\n\\[1]"));
}

TEST_F(InstalledGame, ItDoesNotPlayWithoutATypeface) {
    // This configuration names no font folder, so fontconfig has no typeface to offer, whatever is
    // installed on the machine.
    write("fonts.conf", "<fontconfig><cachedir>cache</cachedir></fontconfig>");
    EXPECT_THAT(
        Process(program, {}, offscreen + QStringList("FONTCONFIG_FILE=" + text(path() / "fonts.conf"))).outcome(),
        MatchesRegex("terumika: no Japanese typeface[^\n]*\n\\[1]"));
}

TEST_F(InstalledGame, BrokenContentEndsItWithOneLineAlsoWhenItIsMetInTheEventLoop) {
    write("share/terumika/content/ui/title/zz.yaml", "fine: {frames: 1}\nbroken");
    EXPECT_THAT(Process(program, {}, offscreen).outcome(),
                MatchesRegex("terumika: content/ui/title/zz.yaml:2: [^\n]+\n\\[1]"));

    std::filesystem::remove_all(path() / "share/terumika/content");
    EXPECT_THAT(Process(program, {}, offscreen).outcome(), MatchesRegex("terumika: [^\n]*no content folder\n\\[1]"));
}

/// An X server whose screen can be read.
class Display {
public:
    Display() {
        // The display's number is a line on standard output; warnings on standard error may come first.
        while (!server_.canReadLine() && server_.waitForReadyRead(kPatience)) {
        }
        // The server picks a free number itself and writes it once it accepts connections: the
        // line "7" becomes "DISPLAY=:7", ready to be passed to Process. If the server ended or
        // stayed silent, no number follows the colon and the first xdotool call fails.
        variable = "DISPLAY=:" + server_.readLine().trimmed();
    }

    // Splits at every space, so no argument may contain one. Commands in one call are chained: a
    // window found by "search" is the one that a following "windowmove" acts on. A success that
    // prints nothing answers "[0]".
    std::string xdotool(const QString& commands) const {
        return Process("xdotool", commands.split(' '), {variable}).outcome();
    }

    /// Whether that part of the screen looks like the picture, whatever moves about in it.
    bool shows(const QImage& picture, const QRect& place) const {
        // Shrinking averages small movements away. A row of 16 pixels takes 48 bytes in RGB888, a
        // multiple of four, so rows have no padding and the 48 * 28 = 1344 bytes are all colour
        // values. Another width could bring padding into the comparison.
        const auto coarse = [](const QImage& image) {
            return image.scaled(16, 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertedTo(QImage::Format_RGB888);
        };
        const QImage wanted = coarse(picture), found = coarse(screen().copy(place));
        int alike = 0;
        // Counts colour values that differ by less than 12 of 255. More than 1075.2 of the 1344
        // have to agree, so about a fifth of the picture may be quite different.
        for (qsizetype i = 0; i < wanted.sizeInBytes(); ++i) alike += std::abs(wanted.bits()[i] - found.bits()[i]) < 12;
        return alike > wanted.sizeInBytes() * 0.8;
    }

    /// Clicks there until that part of the screen turns from `before` into `after`. The window may look ready a little
    /// before it takes clicks, so a click that changed nothing is given again.
    bool clickUntil(QPoint click, const QImage& before, const QImage& after, const QRect& place) const {
        // Takes the point in pixels of the X screen and answers when, at the earliest, another
        // click may be given.
        const auto clickOnce = [&] {
            xdotool(QString("mousemove %1 %2 click 1").arg(click.x()).arg(click.y()));
            return QDeadlineTimer(4000);
        };
        QDeadlineTimer again = clickOnce();
        return eventually([&] {
            if (shows(after, place)) return true;
            // Both conditions matter. While the picture is changing it resembles neither side, and
            // a second click then could land on something in the next scene.
            if (again.hasExpired() && shows(before, place)) again = clickOnce();
            return false;
        });
    }

    QString variable;

private:
    /// The file is a header and a colour table, and then the pixels.
    QImage screen() const {
        // Xvfb keeps its screen in this file, so reading it needs no X client. The pixels are the
        // last 600 * 600 * 4 = 1,440,000 bytes, whatever the length of what precedes them.
        QFile file(text(folder_.path() / "Xvfb_screen0"));
        file.open(QIODevice::ReadOnly);
        const QByteArray pixels = file.readAll().right(side * side * 4);
        // This constructor only refers to the bytes, which die with the function; copy() gives the
        // image pixels of its own.
        return QImage(reinterpret_cast<const uchar*>(pixels.data()), side, side, QImage::Format_RGB32).copy();
    }

    // Has to equal the width and height given to the server below, because screen() finds the
    // pixels by it.
    static constexpr int side = 600;
    // Declared before the server, which is given its path on starting, and therefore destroyed
    // after the server has ended.
    TempFolder folder_;
    Process server_{"Xvfb",
                    {"-displayfd", "1", "-screen", "0", "600x600x24", "-fbdir", text(folder_.path())},
                    {},
                    QProcess::ForwardedErrorChannel};
};

/// How often the threads of a process have gone to sleep.
std::int64_t wakings(const QProcess& process) {
    std::int64_t sum = 0;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process.processId()) + "/task")) {
        std::ifstream status(thread.path() / "status");
        for (std::string line; std::getline(status, line);) {
            // Matches two lines of each thread, the voluntary and the nonvoluntary switches, and
            // adds both.
            if (line.find("ctxt_switches:") != std::string::npos) sum += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return sum;
}

TEST_F(InstalledGame, TheRealWindowIsClickedResizedAndPutAway) {
    // A rehearsal tells what the window should show and where to click, and leaves a save past the opening play.
    QImage title, stageSelect;
    Point start;
    {
        // Works in the very folder that the real program is given below, so the block has to end,
        // and the rehearsal with it, before that program starts.
        HeadlessGame rehearsal({.data = path() / "save", .screen = {320, 560}});
        rehearsal.loadProgress();
        rehearsal.services().stm.states().op = 1;
        rehearsal.services().stm.save();
        rehearsal.enterScene(SceneId::TitleScene);
        rehearsal.frames(48);
        title = imageOf(rehearsal.host().screen()).copy();
        Player player(rehearsal);
        // Looked up before the tap, while the title is still up, and in design units, of which the
        // picture is 640 wide.
        start = player.sight().get("start_btn").globalBounds().center();
        player.tap(start);
        rehearsal.frames(96);
        stageSelect = imageOf(rehearsal.host().screen()).copy();
    }

    const Display display;
    // The sizes expected below are pixels of the screen, so the scale factor of 2 must not double
    // the window. The "null" driver gives OpenAL Soft an output that discards what it is sent.
    Process game(program, {"--size", "320x560", "--data", text(path() / "save")},
                 {display.variable, "QT_SCALE_FACTOR=2", "ALSOFT_DRIVERS=null"});
    const QString window = "search --sync --onlyvisible --class terumika ";
    // At the corner of the screen, positions in the window and on the screen are the same.
    ASSERT_EQ(display.xdotool(window + "windowmove 0 0"), "[0]") << game.readAll().toStdString();
    ASSERT_TRUE(eventually([&] { return display.shows(title, {0, 0, 320, 560}); })) << game.readAll().toStdString();
    // Shows that the comparison can tell the two pictures apart; otherwise clickUntil() would
    // succeed before the click had any effect.
    EXPECT_FALSE(display.shows(stageSelect, {0, 0, 320, 560}));

    // The 4:7 picture in a window of 600x420: 420 * 4 / 7 = 240 wide, with (600 - 240) / 2 = 180
    // left free on each side.
    const QRect fitted(180, 0, 240, 420);
    display.xdotool(window + "windowsize 600 420");
    ASSERT_TRUE(eventually([&] { return display.shows(title, fitted); }));
    // From design units to the screen: at 240 / 640 = 0.375, the point (320, 800) becomes (120,
    // 300), and with the margin (300, 300).
    const QPoint click = fitted.topLeft() + (toQt(start) * fitted.width() / 640).toPoint();
    ASSERT_TRUE(display.clickUntil(click, title, stageSelect, fitted)) << game.readAll().toStdString();

    display.xdotool(window + "windowunmap");
    EXPECT_TRUE(eventually([&] {
        // Not one context switch in any thread for half a second counts as asleep. It is tried
        // repeatedly because the game needs a moment to settle after its window is gone.
        const std::int64_t before = wakings(game);
        QThread::msleep(500);
        return wakings(game) == before;
    })) << "a suspended game still wakes up";

    // Takes in, without waiting, what has arrived in the pipe; no event loop runs here that would
    // do so.
    game.waitForReadyRead(0);
    EXPECT_EQ(game.state(), QProcess::Running);
    EXPECT_EQ(game.readAll().toStdString(), "");
}

/// The loudest sample of a wave file of 16-bit samples, which may have been cut off anywhere.
int loudestSample(const std::filesystem::path& file) {
    QFile wave(text(file));
    if (!wave.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = wave.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (!bytes.startsWith("RIFF") || data < 0) return -1;
    int loudest = 0;
    // Skips the tag and the four bytes of its size, which is not relied on as the file may be
    // unfinished. A last half sample is left out.
    for (qsizetype at = data + 8; at + 1 < bytes.size(); at += 2) {
        // Little-endian: the bytes 18 FC make 0xFC18, which is -1000 and counts as 1000. Widening
        // to int before abs() lets -32768 become 32768.
        const auto sample = std::int16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    return loudest;
}

TEST_F(InstalledGame, TheFirstLaunchIsSeenAndHeardInTheRealWindow) {
    // A rehearsal on a save of its own tells what the window should show at each step, and where to click.
    struct Step {
        QImage picture;
        /// Then, in design units.
        Point click;
    };
    std::vector<Step> steps;
    {
        TestGame rehearsal({.data = path() / "rehearsal", .screen = {320, 560}});
        // The assertion leaves only this lambda, not the test, hence the check for a fatal failure
        // after the block.
        const auto note = [&](const char* commands, const std::string& target) {
            rehearsal.run(commands);
            const auto click = rehearsal.sight().pointOn(rehearsal.sight().get(target));
            ASSERT_TRUE(click) << target << " cannot be clicked";
            steps.push_back({imageOf(rehearsal.host().screen()).copy(), *click});
        };
        note("until scene TitleScene; wait 48", "start_btn");
        note("tap start_btn; until scene GameScene; until visible howToPlay1; wait 60", "howToPlay1");
        note("tap howToPlay1; wait 30", "right_btn");
        note("tap right_btn; wait 60", "door_tap");
        note("tap door_tap; wait 60", "hr_kakure_tap");
        // The loop below never uses this last click, but looking it up still demands that the
        // chalk can be reached.
        note("tap hr_kakure_tap; until visible hr_walk_mc; until screen 0; wait 40", "chalk_tap");
    }
    ASSERT_FALSE(HasFatalFailure());

    write("alsoft.conf", "[general]\nsample-type = int16\n[wave]\nfile = " + (path() / "heard.wav").string() + "\n");
    const Display display;
    Process game(program, {"--size", "320x560", "--data", text(path() / "save")},
                 {display.variable, "ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + text(path() / "alsoft.conf")});
    ASSERT_EQ(display.xdotool("search --sync --onlyvisible --class terumika windowmove 0 0"), "[0]")
        << game.readAll().toStdString();
    const QRect window(0, 0, 320, 560);
    ASSERT_TRUE(eventually([&] { return display.shows(steps[0].picture, window); })) << game.readAll().toStdString();

    for (std::size_t step = 1; step < steps.size(); ++step) {
        // Each click belongs to the picture before it and leads to the next one. At 320 / 640, the
        // design point (320, 1000) is clicked at (160, 500).
        const QPoint click = (toQt(steps[step - 1].click) * window.width() / 640).toPoint();
        QThread::msleep(1000);
        ASSERT_TRUE(display.clickUntil(click, steps[step - 1].picture, steps[step].picture, window))
            << "step " << step << ": " << game.readAll().toStdString();
    }

    // Read while the game is still running and writing, which loudestSample() allows for.
    EXPECT_GT(loudestSample(path() / "heard.wav"), 1000) << "the title's music and the taps are not heard";
    game.waitForReadyRead(0);
    EXPECT_EQ(game.readAll().toStdString(), "");
}

}  // namespace
}  // namespace trm
