#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "runtime/container.h"
#include "runtime/leaves.h"

namespace trm {

/// The pictures of one page. Each takes milliseconds to make, so a page asks for them only when it is about to be seen.
class PendingPictures {
public:
    using Source = std::function<std::shared_ptr<const Picture>()>;

    /// Puts a bitmap into the holder, behind its art, which stays empty until its turn. The holder must outlive this.
    void add(Container& holder, Source source) {
        Bitmap& bitmap = holder.emplace<Bitmap>();
        holder.insert(bitmap, 0);
        pending_.push_back([&bitmap, source = std::move(source)] { bitmap.setPicture(source()); });
    }

    /// False when none was left.
    bool loadOne() {
        if (pending_.empty()) return false;
        pending_.front()();
        pending_.pop_front();
        return true;
    }

    void loadAll() {
        while (loadOne()) {
        }
    }

private:
    std::deque<std::function<void()>> pending_;
};

/// One frame's share of loading: a picture of the current page, or else of a neighbour. `pages` point to objects with
/// a member `pictures`.
template <class Pages>
void loadOnePictureNear(Pages& pages, int current) {
    for (const int page : {current, current + 1, current - 1}) {
        if (page >= 0 && page < std::ssize(pages) && pages[page]->pictures.loadOne()) return;
    }
}

}  // namespace trm
