/*
 * Runs the built replay program as a child process and checks its exit status, its output and the
 * files it leaves. Scripts go in through standard input, and the temporary folder is the working
 * directory, so relative names in scripts and options end up there. The folder lasts for a whole
 * test, which lets a second run find the save of the first. The output member holds just the
 * latest run.
 */
#include <gmock/gmock.h>

#include <QImage>
#include <QProcess>
#include <fstream>

#include "support/test_host.h"

namespace trm {
namespace {

using testing::MatchesRegex;

class ReplayProgram : public testing::Test {
protected:
    /// Answers the exit status.
    int replay(const QString& options, const QByteArray& script) {
        QProcess process;
        // Merged, so that error messages are found in output too.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(folder.path().c_str());
        // The closing "-" stands for standard input, and error messages give it as the script's
        // name, as in "-:2:".
        process.start((installationFolder() / "../../bin/replay").c_str(), QProcess::splitCommand(options + " -"));
        process.write(script);
        // Marks the end of the script. Without it the program could go on waiting for more input
        // until the timeout.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120'000));
        output = process.readAll().toStdString();
        return process.exitCode();
    }
    // A file that is missing or cannot be read gives an empty size, which is how a test sees that
    // no picture was written.
    QSize sizeOf(const char* file) const { return QImage((folder.path() / file).c_str()).size(); }

    TempFolder folder;
    std::string output;
};

TEST_F(ReplayProgram, TakesOptionsFromTheScriptAndTheCommandLineAndKeepsTheSave) {
    // The script and the command line disagree about the screen. The picture of 440 by 560 below
    // proves that the command line wins, while the stage still comes from the script.
    const QByteArray script = "# options: --stage 1 --screen 320x560\ntap tap_mc1; finish; shot end.png; memory end";
    EXPECT_EQ(replay("--data save --screen 440x560 --bench --frame-times frames.txt", script), 0);
    EXPECT_THAT(output, MatchesRegex("end resident_mb=[1-9][0-9]+\n"
                                     "frames=[1-9][0-9]+ median_ms=[0-9.]+ p99_ms=[0-9.]+ max_ms=[0-9.]+ "
                                     "build_ms=[0-9.]+ peak_mb=[0-9.]+\n"));
    // A line for each frame that the report counts, and last the build.
    std::ifstream frames(folder.path() / "frames.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(frames, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::stoul(output.substr(output.find("frames=") + 7)), lines.size() - 1);
    EXPECT_THAT(lines.back(), MatchesRegex("build [0-9.]+"));
    EXPECT_EQ(sizeOf("end.png"), QSize(440, 560));
    EXPECT_EQ(replay("--data save --stage 1", "expect seals 0 1"), 0) << output;
}

TEST_F(ReplayProgram, StopsAtTheFirstFailureAndStillWritesItsSheet) {
    EXPECT_EQ(replay("--screen 160x280 --sheet sheet.png", "wait 5\nexpect scene title\nshot late.png"), 1);
    EXPECT_EQ(output, "-:2: expect scene title: no scene has started (frame 5)\n");
    EXPECT_GT(sizeOf("sheet.png").width(), 2 * 160);
    EXPECT_TRUE(sizeOf("late.png").isEmpty());

    for (const char* options : {"--stage 31", "--stage x", "--screen 640", "--ads some", "--clip misspelt"}) {
        EXPECT_EQ(replay(options, ""), 1) << options;
        // A bad option is answered with exactly one line.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace trm
