/*
 * Works through a folder's entries and drawings in slices of time, keeping the names still to be
 * read between calls of readFor. The first call lists the names; entries are then parsed before
 * drawings.
 */
#include "runtime/content/read_ahead.h"

#include <utility>

#include "runtime/content/content_error.h"
#include "runtime/content/library.h"

namespace trm {

ReadAhead::ReadAhead(Library& library, std::string clip) : library_(library), clip_(std::move(clip)) {}

bool ReadAhead::readFor(std::chrono::steady_clock::duration share) {
    const auto until = std::chrono::steady_clock::now() + share;
    try {
        // listed_ is set before the listing runs, so a folder that throws is not listed again.
        if (!std::exchange(listed_, true) && !library_.hasRead(clip_)) {
            folder_ = clip_.substr(0, clip_.rfind('/'));
            Folder& folder = library_.folder(folder_);
            entries_ = folder.entryNames();
            drawings_ = folder.groupNames();
        }
        while (!entries_.empty() || !drawings_.empty()) {
            // The clock is checked between items, so a single long parse can overrun the share.
            if (std::chrono::steady_clock::now() >= until) return false;
            if (!entries_.empty()) {
                library_.folder(folder_).entry(entries_.back());
                entries_.pop_back();
            } else {
                held_.push_back(library_.drawing(folder_, drawings_.back()));
                drawings_.pop_back();
            }
        }
    } catch (const ContentError&) {
        entries_.clear();
        drawings_.clear();
    }
    return true;
}

}  // namespace trm
