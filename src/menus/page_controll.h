#pragma once

#include <vector>

#include "runtime/clip.h"

namespace trm {

/// A row of page dots round the origin of its holder, with one marker that shows the current page's number.
class PageControll {
public:
    static constexpr int INTERVAL_DEFAULT = 60;

    explicit PageControll(Clip& holder) : holder_(holder) {}

    void _init(int count, int spacing = INTERVAL_DEFAULT);
    /// Closes the marker of the page before, and opens this one's.
    void update(int page);

private:
    void playMarker(int page, std::string_view label);

    Clip& holder_;
    /// The holder owns them.
    std::vector<Clip*> objArr_;
    int activePageNo_ = -1;
};

}  // namespace trm
