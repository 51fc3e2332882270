#pragma once

#include <string>
#include <vector>

#include "framework/sound/my_sound.h"
#include "framework/sound/sound_id.h"

namespace trm {

class Library;

struct RegisteredSound {
    SOUND_ID id;
    SoundRegistration registration;
    /// "file:line".
    std::string where;
};

/// The rows of content/sounds/registrations.tsv. Throws ContentError.
std::vector<RegisteredSound> readSoundRegistrations(const Library& library);

}  // namespace trm
