/*
 * Parses the sound table into a list, in file order, that SoundMaster registers. The first bad row
 * throws with its file and line, so a caller gets either the complete list or none.
 */
#include "framework/sound/sound_registrations.h"

#include <sstream>

#include "runtime/content/library.h"

namespace trm {

std::vector<RegisteredSound> readSoundRegistrations(const Library& library) {
    const std::string table = "sounds/registrations.tsv";
    std::istringstream lines(library.readFile(table));
    std::vector<RegisteredSound> sounds;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so the number matches the file.
        const std::string where = "content/" + table + ":" + std::to_string(++number);
        std::istringstream row(line);
        std::string name;
        if (!(row >> name) || name.starts_with('#')) continue;
        const auto id = soundIdNamed(name);
        if (!id) throw ContentError(where, "no sound id '" + name + "'");
        SoundRegistration sound;
        // Columns split at any white space, so an asset name cannot contain a blank.
        if (!(row >> sound.asset >> sound.startTime >> sound.loops >> sound.volume >> sound.loopStartTime)) {
            throw ContentError(where, "a row needs an id, an asset and four numbers");
        }
        sounds.push_back({*id, sound, where});
    }
    return sounds;
}

}  // namespace trm
