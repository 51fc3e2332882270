#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trm {

class Clip;
class Library;
class Pro;
class Runtime;

/// What is wrong with the content, as lines of "file:line: reason". Each is listed once.
class Problems {
public:
    void add(const std::string& where, const std::string& reason) { addLine(where + ": " + reason); }
    /// Runs the step, and lists what it throws. False if it threw.
    bool attempt(const std::function<void()>& step);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void addLine(const std::string& line);

    std::vector<std::string> lines_;
};

/// Every clip, drawing and entry of the cast loads, and every sound cue is an effect.
void checkFolders(Library& library, Problems& problems);

/// Every sound id is registered, and its asset can be heard from its offsets on.
void checkSounds(Library& library, Problems& problems);

/// The tables agree on the stages, and each text fits the fields that show it.
void checkTables(Runtime& runtime, Problems& problems);

/// Every library picture is defined once, has its line in the tables, shows something and stays inside its area.
void checkPictures(Runtime& runtime, const Pro& pro, Problems& problems);

struct StageSource {
    int stageNo;
    /// As messages name it.
    std::string file;
    std::string text;
};

/// `stage` has been started. It answers every `call` of its clips; the instances, labels, callbacks and items that its
/// source names exist; and it has its icon, its items' pictures and its seals.
void checkStage(const Clip& stage, const StageSource& source, const Pro& pro, Problems& problems);

}  // namespace trm
