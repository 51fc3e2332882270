#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trm {

enum class SOUND_ID {
    NONE,
#define TRM_SOUND(name) name,
#include "framework/sound/sound_ids.inc"
#undef TRM_SOUND
};

/// The id that frame scripts and the table of registrations mean by a name such as "EFFECT_CHALK".
std::optional<SOUND_ID> soundIdNamed(std::string_view name);
std::string_view soundName(SOUND_ID id);
/// The id's key in the sound engine: its decimal text.
std::string soundKey(SOUND_ID id);

}  // namespace trm
