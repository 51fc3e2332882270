/*
 * Owns the registered pop-ups, tracks which active one lies highest in the scene, and decides each
 * frame which of them move. Pop-ups enter through add(), are placed in the scene by _init(), and
 * open at once through open() or later from the per-group queues that play_loop() takes from.
 * Opening and closing events lead to opening() and closed(), which bring saizenmenPop_ in line
 * with frontMost().
 */
#include "framework/pop_up_manager.h"

#include <utility>

namespace trm {

PopUp& PopUpManager::add(std::type_index type, unsigned group, std::unique_ptr<PopUp> popUp) {
    // The reference is taken before the move empties popUp. It names the heap object and not the
    // Entry, so both listeners stay valid when entries_ reallocates.
    PopUp& added = *popUp;
    entries_.push_back({type, group, std::move(popUp)});
    openYoyakuQueue_.try_emplace(group);
    listening_ += added.on(PopUp::EVENT_OPENING, [this, &added] { opening(added); });
    listening_ += added.on(PopUp::EVENT_CLOSED, [this, &added] { closed(added); });
    return added;
}

void PopUpManager::_init() {
    for (const Entry& entry : entries_) {
        entry.popUp->_init();
        parentObj_.add(*entry.popUp);
    }
}

void PopUpManager::_remove() {
    listening_.clear();
    saizenmenPop_ = nullptr;
}

void PopUpManager::play_loop() {
    const Entry* front = frontMost();
    for (auto& [group, queue] : openYoyakuQueue_) {
        // A group waits while the front pop-up belongs to it. Groups are tried in ascending
        // number, and at most one reservation is taken a frame.
        if (queue.empty() || (front && front->group == group)) continue;
        const std::type_index type = queue.front();
        queue.pop_front();
        if (open(type)) front = find(type);
        break;
    }
    for (const Entry& entry : entries_) {
        // With A and B active, B in front and C inactive, B and C are stepped while A stands
        // still. With none active, all are stepped.
        if (!front || &entry == front || !entry.popUp->_isActive()) entry.popUp->play_loop();
    }
}

PopUp* PopUpManager::open(std::type_index type) {
    PopUp* opened = popUpOf(type);
    if (opened) {
        parentObj_.add(*opened);
        opened->_open();
        opened->toSaizenmen();
        saizenmenPop_ = opened;
    }
    for (const Entry& entry : entries_) {
        if (entry.type != type) entry.popUp->call_toHaimen();
    }
    return opened;
}

void PopUpManager::reserve(std::type_index type) {
    const Entry* entry = find(type);
    const auto queue = openYoyakuQueue_.find(entry ? entry->group : 0);
    if (queue == openYoyakuQueue_.end()) return;
    // Reserving a queued type again moves it to the back: A, B becomes B, A after a second request
    // for A.
    std::erase(queue->second, type);
    queue->second.push_back(type);
}

bool PopUpManager::isExistYoyaku(unsigned group) const {
    const auto queue = openYoyakuQueue_.find(group);
    return queue != openYoyakuQueue_.end() && !queue->second.empty();
}

bool PopUpManager::isActive_Group(unsigned group) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.group == group && entry.popUp->_isActive(); });
}

bool PopUpManager::isClosed_Group(unsigned group) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.group == group && entry.popUp->stat() == PopUp::STAT_CLOSED;
    });
}

const PopUpManager::Entry* PopUpManager::find(std::type_index type) const {
    // The pointer leads into entries_, so it holds only until the next add().
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : &*found;
}

PopUp* PopUpManager::popUpOf(std::type_index type) const {
    const Entry* entry = find(type);
    return entry ? entry->popUp.get() : nullptr;
}

const PopUpManager::Entry* PopUpManager::frontMost() const {
    const Entry* front = nullptr;
    for (const Entry& entry : entries_) {
        if (!entry.popUp->_isActive()) continue;
        if (!front || parentObj_.indexOf(*entry.popUp) > parentObj_.indexOf(*front->popUp)) front = &entry;
    }
    return front;
}

void PopUpManager::opening(PopUp& popUp) {
    const Entry* front = frontMost();
    // An opening pop-up that is not active yet, or lies below another active one, changes nothing.
    if (!front || front->popUp.get() != &popUp) return;
    PopUp* before = std::exchange(saizenmenPop_, &popUp);
    if (before && before != &popUp && before->_isActive()) before->call_toHaimen();
}

void PopUpManager::closed(const PopUp& popUp) {
    if (saizenmenPop_ != &popUp) return;
    const Entry* front = frontMost();
    saizenmenPop_ = front ? front->popUp.get() : nullptr;
    if (saizenmenPop_) saizenmenPop_->toSaizenmen();
}

}  // namespace trm
