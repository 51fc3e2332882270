// Loads all of the content and resolves every name in it, so that no such fault waits for a player.
#include <QString>
#include <iostream>

#include "check/checks.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "play/if_situation.h"
#include "replay/headless_game.h"
#include "replay/sight.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

void checkStageIfBegun(const Library& library, int stageNo, const Pro& pro, Problems& problems) {
    // Two digits with a leading zero, so stage 7 looks for situation_07.cpp and the folder
    // stages/07.
    const std::string number = QString::asprintf("%02d", stageNo).toStdString();
    const std::string file = "src/stages/situation_" + number + ".cpp";
    const std::filesystem::path path = std::filesystem::path(TERUMIKA_SOURCE_DIR) / file;
    // Either the source file or the content folder is enough to count as begun; a stage with
    // neither is passed over without a line.
    if (!exists(path) && !exists(library.root() / "stages" / number)) return;

    const StageSource source{stageNo, file, readContentFile(path, file)};
    HeadlessGame game;
    game.enterStage(stageNo);
    checkStage(*Sight(game).stage(), source, pro, problems);
}

void checkEverything(Problems& problems) {
    Headless host({});
    Library& library = host.runtime.library();
    checkFolders(library, problems);
    // The attempt turns a runtime_error of this check into a line, so that the tables and pictures
    // are still checked after it.
    problems.attempt([&] { checkSounds(library, problems); });
    checkTables(host.runtime, problems);

    Pro pro(library);
    pro._init(SituationCustomPro(library));
    checkPictures(host.runtime, pro, problems);
    for (int stageNo = 0; stageNo < pro.SITUATION_NUM(); ++stageNo) {
        problems.attempt([&] { checkStageIfBegun(library, stageNo, pro, problems); });
    }
}

}  // namespace
}  // namespace trm

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr
            << "usage: check_content\nLists what is wrong with the content; docs/content.md tells what it checks.\n";
        return 2;
    }
    const trm::HeadlessQt qt;
    trm::Problems problems;
    // Catches a runtime_error from the steps that have no attempt of their own. The lines gathered
    // until then are still printed.
    problems.attempt([&] { trm::checkEverything(problems); });
    for (const std::string& line : problems.lines()) std::cerr << line << '\n';
    // The exit status is 0 without any line, 1 with at least one, and 2 above when an argument was
    // given.
    return problems.lines().empty() ? 0 : 1;
}
