#pragma once

#include "menus/data_panel.h"
#include "menus/menu_scene.h"
#include "menus/page_controll.h"

namespace trm {

/// The seal album, laid over stage select. A collected seal opens its card, and an empty place its hint.
class CollectionScene final : public MenuScene {
public:
    /// The steps of one slide; it settles on the frame after them.
    static constexpr int MOVE_CNT_MAX = 10;
    /// The frames before the page and the controls come in.
    static constexpr int DISP_START_CNT = 12;

    explicit CollectionScene(Services& services);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;

    /// Turns the pages, one at a time, to the one that holds the seal.
    void chackChangePage(int seal);
    void playVideoReward(std::function<void(bool rewarded)> viewed);

private:
    enum Muki { MUKI_PREV = -1, MUKI_NEXT = 1 };

    /// A part that eases from outside the screen to its place.
    struct Entrant {
        Node& node;
        Point place;
        bool arrived = false;

        void step();
    };

    void loadPicture() override { loadOnePictureNear(panelArr_, selectPageIndex_); }
    void addEntrant(Node& part, Point offset);
    void event_icon(int seal);
    void event_back_btn();
    void event_turn(int step);

    bool acceptsTaps() const;
    void startSlide(Muki muki);
    void stepSlide();
    void settle();
    void turnTowardsTarget();
    void _reload();
    int nowPageMax() const { return int(panelArr_.size()) - 1; }

    std::vector<std::unique_ptr<DataPanel>> panelArr_;
    PageControll pageCtrl_{clip("pageCtrl")};
    /// The first page is the last of them.
    std::vector<Entrant> entrants_;

    const Point panelStd_ = node("panel_dummy").position();
    int selectPageIndex_ = 0;
    int dispStartCnt_ = 0;
    /// Above MOVE_CNT_MAX while nothing slides.
    int moveCnt_ = MOVE_CNT_MAX + 1;
    Muki moveMukiFlg_ = MUKI_NEXT;
    /// The page to which the pages are following the card viewer.
    std::optional<int> autoPageChangeNo_;
};

}  // namespace trm
