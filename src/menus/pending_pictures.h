#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "runtime/clip.h"

namespace trm {

/// The pictures of one page. Each takes milliseconds to make, so a page asks for them only when it is about to be seen.
/// What it is given must outlive it.
class PendingPictures {
public:
    using Source = std::function<std::shared_ptr<const Picture>()>;

    /// Puts a bitmap into the holder, behind its art, which stays empty until its turn.
    void add(Container& holder, Source source);
    /// After the pictures, each child of the page is drawn once out of sight, so that its rasters are ready.
    void rehearse(const Clip& page);

    /// False when nothing was left to do.
    bool loadOne();
    /// For a page that shows now, and needs no rehearsal any more.
    void loadAll();

private:
    std::deque<std::function<void()>> pictures_;
    std::deque<std::function<void()>> rehearsals_;
};

/// One frame's share of the work: for the current page, or else for a neighbour. `pages` point to objects with a member
/// `pictures`.
template <class Pages>
void loadOnePictureNear(Pages& pages, int current) {
    for (const int page : {current, current + 1, current - 1}) {
        if (page >= 0 && page < std::ssize(pages) && pages[page]->pictures.loadOne()) return;
    }
}

}  // namespace trm
