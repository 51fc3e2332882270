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

/// The three ids that only mark ranges are neither.
constexpr bool isMusic(SOUND_ID id) {
    return id > SOUND_ID::BGM_START_NO && id < SOUND_ID::BGM_END_NO;
}
constexpr bool isEffect(SOUND_ID id) {
    return id > SOUND_ID::SYSTEM_START_NO;
}

/// The id that frame scripts and the table of registrations mean by a name such as "EFFECT_CHALK".
std::optional<SOUND_ID> soundIdNamed(std::string_view name);
std::string_view soundName(SOUND_ID id);
/// The id's key in the sound engine: its decimal text.
std::string soundKey(SOUND_ID id);

}  // namespace trm
