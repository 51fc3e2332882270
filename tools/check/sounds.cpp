/*
 * Checks that each music or effect id has exactly one registration row, then opens the file of
 * every row and looks for an audible sample from its offset on.
 */
#include <algorithm>

#include "check/checks.h"
#include "framework/sound/sound_registrations.h"
#include "platform/audio/vorbis_file.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

/// About 40 dB below the loudest sample.
constexpr int kAudible = 330;

bool heardFrom(VorbisFile& file, double offset) {
    file.seek(offset);
    // An empty block marks the end. Reading stops at the first audible sample, so only a silent
    // file is read through.
    for (auto samples = file.read(200); !samples.empty(); samples = file.read(200)) {
        if (std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > kAudible; })) return true;
    }
    return false;
}

}  // namespace

void checkSounds(Library& library, Problems& problems) {
    const std::vector<RegisteredSound> sounds = readSoundRegistrations(library);
    // Stops at the first number without a name, so the ids have to follow each other from 1
    // without a gap.
    for (int number = 1; !soundName(SOUND_ID(number)).empty(); ++number) {
        const auto id = SOUND_ID(number);
        if ((isMusic(id) || isEffect(id)) && std::ranges::count(sounds, id, &RegisteredSound::id) != 1) {
            problems.add("content/sounds/registrations.tsv", std::string(soundName(id)) + " needs exactly one row");
        }
    }
    for (const auto& [id, sound, where] : sounds) {
        problems.attempt([&] {
            VorbisFile file(library.root() / "sounds" / (sound.asset + ".ogg"));
            // The later of the two starts, as sound must be left after both.
            const double offset = std::max(sound.startTime, sound.loopStartTime);
            if (file.length() <= offset) {
                problems.add(where, sound.asset + " is shorter than its offset");
            } else if (!heardFrom(file, offset)) {
                problems.add(where, sound.asset + " is silent from its offset on");
            }
        });
    }
}

}  // namespace trm
