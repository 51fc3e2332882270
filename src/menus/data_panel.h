#pragma once

#include <functional>

#include "menus/pending_pictures.h"
#include "runtime/clip.h"

namespace trm {

struct Services;

/// A page of the collection: sixteen places, each with its seal or a blank. The looks are fixed when it is made.
class DataPanel final : public Clip {
public:
    static constexpr int PANEL_ICON_NUM = 16;

    DataPanel(Services& services, int page);

    /// Makes the places buttons.
    void listen(const std::function<void(int seal)>& tapped);

    PendingPictures pictures;

private:
    Clip& icon(int place) const { return clip("icon" + std::to_string(place)); }
    void fill(Clip& icon, int seal);

    Services& services_;
    int firstSeal_;
};

}  // namespace trm
