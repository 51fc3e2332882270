#pragma once

#include <memory>
#include <vector>

#include "menus/select_page.h"

namespace trm {

/// Stage select's page flip, over its own copies of the pages. A turn back is a turn forward played in reverse.
class PageChange final : public Clip {
public:
    /// Half-way, when input may resume; and when the turn is over.
    static constexpr std::string_view EVENT_CHANGED = "EVENT_CHANGED";
    static constexpr std::string_view EVENT_COMPLETE = "EVENT_COMPLETE";
    static constexpr int FRAME_MIN = 2;
    static constexpr int FRAME_MAX = 15;
    /// How many frames before the turn's last EVENT_CHANGED comes.
    static constexpr int FRAME_END_MERGIN = 6;
    /// Where the higher page changes holder.
    static constexpr int FRAME_KIRIKAE = 11;

    using Pages = std::vector<std::unique_ptr<SelectPage>>;

    /// The pages must outlive the flip.
    PageChange(Runtime& runtime, const Pages& pages);

    /// Replaces any turn under way. False, and nothing changes, for equal pages or one that is not in the list.
    bool _start(int from, int to);
    /// The owner calls it once a frame.
    void play_loop();

private:
    enum Stat { STAT_DEACTIVE, STAT_ACTIVE };

    void showFrame(int frame);

    const Pages& pageArr_;
    Stat stat_ = STAT_DEACTIVE;
    bool reverse_ = false;
    int higherPage_ = 0;
};

}  // namespace trm
