#pragma once

#include "menus/menu_scene.h"
#include "menus/page_change.h"
#include "menus/page_controll.h"
#include "menus/review_flow.h"
#include "popups/sound_btn.h"

namespace trm {

/// The book of stages. A tap on an icon selects it, and a tap on the selected one starts its play.
class SelectScene final : public MenuScene {
public:
    static constexpr int PAGE_MIN = 0;
    static constexpr int PAGE_MAX = 6;
    /// For how many frames input is locked while an unlock, or a clear, is announced.
    static constexpr int ANIME_LENGTH_UNLOCK = 40;
    static constexpr int ANIME_LENGTH_CLEAR = 22;

    explicit SelectScene(Services& services);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;

private:
    void loadPicture() override;
    void addButtons();
    void event_select(int position);
    void event_arrow(int step);

    void turn(int step);
    void updatePage();
    void announceMarks();
    void unlockCtrl();
    void showArrows(bool allowed);
    /// The play position of an icon.
    int getSituationNo(int page, int icon) const;

    PageChange::Pages pageArr_;
    /// A second set, which only the flip shows.
    PageChange::Pages pageArr_changeAnime_;
    PageChange pageChange_{runtime(), pageArr_changeAnime_};
    PageControll pageCtrl_{clip("footer.pageCtrl")};
    SoundBtn soundBtn_{services, clip("header.sound_btn")};
    std::optional<ReviewFlow> reviewFlow_;

    int selectPageIndex_;
    /// Refuses icon taps, arrows and swipes.
    bool lockCtrlFlg_ = false;
    /// The frames for which the marks still hold the lock.
    std::optional<int> animeFramesLeft_;
};

}  // namespace trm
