#pragma once

#include "menus/menu_scene.h"

namespace trm {

/// The title. Until the opening play is cleared its button starts that play; afterwards it leads to stage select.
class TitleScene final : public MenuScene {
public:
    enum Mode { MODE_OP, MODE_DEFAULT };
    /// The length of the opening, in frames.
    static constexpr int START_CNT_MAX_OP = 96;

    explicit TitleScene(Services& services);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _chudan() override { loop.unsubscribe(); }
    void _active() override { loop.subscribe(); }

    bool canMouseEvent() const { return !popUpManager.isActive_Group(0) && !startFlg_OP_; }

private:
    void event_start_btn();
    void startOpening();

    const Mode mode_;
    bool startBtnFlg_ = false;
    bool startFlg_OP_ = false;
    int startCnt_OP_ = 0;
};

}  // namespace trm
