#include "app/preloader.h"

#include <array>

#include "runtime/content/library.h"

namespace trm {
namespace {

/// In the order in which a new player meets them. A clip that holds many drawings or people comes after its parts,
/// so that no frame reads much more than a few milliseconds' worth: the result's people bring the whole cast.
constexpr std::array kClips{
    "ui/title/schoolyard",  "ui/title/first_morning",  "ui/title/every_morning", "ui/title/greeted_hero",
    "ui/title/scene",       "ui/popups/line_at_pop",   "ui/play/scene",          "ui/play/header",
    "ui/play/item_panel",   "ui/play/quickhint",       "ui/play/menu_pop",       "ui/play/item_get_pop",
    "ui/play/capture_pop",  "ui/popups/share_pop",     "ui/popups/license_pop",  "ui/results/heroes",
    "ui/results/guardians", "ui/results/audience",     "ui/results/clear_logo",  "ui/results/confetti",
    "ui/results/clear_pop", "ui/results/gameover_pop", "ui/card/collection_pop", "ui/hints/hint_pop",
    "ui/select/scene",      "ui/select/PageChange",    "ui/collection/scene",
};

}  // namespace

Preloader::Preloader(Runtime& runtime) : runtime_(runtime) {
    reading_.subscribe();
}

void Preloader::readNext() {
    // The first frame makes the splash's rasters.
    if (!begun_) {
        begun_ = true;
        return;
    }
    Library& library = runtime_.library();
    // Then every folder, so that the first search for a bare name, as for a seal's picture, need not read them all.
    if (read_ < kClips.size()) {
        library.clip(kClips[read_]);
    } else {
        library.folder(library.folderNames()[read_ - kClips.size()]);
    }
    if (++read_ == kClips.size() + library.folderNames().size()) reading_.unsubscribe();
}

}  // namespace trm
