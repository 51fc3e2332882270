/*
 * Translates between sound ids, their names and their engine keys. The name table is generated
 * from the same list as the enum, so an id's number is its index.
 */
#include "framework/sound/sound_id.h"

#include <algorithm>

namespace trm {
namespace {

constexpr std::string_view kNames[] = {
    "",
#define TRM_SOUND(name) #name,
#include "framework/sound/sound_ids.inc"
#undef TRM_SOUND
};

}  // namespace

std::optional<SOUND_ID> soundIdNamed(std::string_view name) {
    // Starts behind the slot of NONE, so no name yields that id.
    const auto* found = std::find(kNames + 1, std::end(kNames), name);
    if (found == std::end(kNames)) return std::nullopt;
    return SOUND_ID(found - kNames);
}

std::string_view soundName(SOUND_ID id) {
    // The unsigned cast turns a negative id into a huge one, so a single comparison covers both
    // ends.
    return std::size_t(id) < std::size(kNames) ? kNames[std::size_t(id)] : "";
}

std::string soundKey(SOUND_ID id) {
    return std::to_string(int(id));
}

}  // namespace trm
