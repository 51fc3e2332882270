#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/button_manager.h"
#include "framework/pop_up_context.h"
#include "framework/sound/sound_id.h"
#include "runtime/clip.h"

namespace trm {

/// How a pop-up's button behaves: `{.trigger = PointerType::press}`.
struct ButtonStyle {
    PointerType trigger = PointerType::click;
    double scale = 0.9;
    /// Played after the handler.
    std::optional<SOUND_ID> sound = SOUND_ID::SYSTEM_BUTTON;
};

/// A clip laid over a scene that is closed, opening, open or closing, with an optional fade and slide.
///
/// Behind its art lies its backing, a transparent region that takes every touch on the screen for as long as the pop-up
/// shows. One that lets the player go on playing hides it.
class PopUp : public Clip {
public:
    enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
    enum FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };
    static constexpr std::string_view EVENT_OPENING = "EVENT_OPENING";
    static constexpr std::string_view EVENT_OPENED = "EVENT_OPENED";
    static constexpr std::string_view EVENT_CLOSING = "EVENT_CLOSING";
    static constexpr std::string_view EVENT_CLOSED = "EVENT_CLOSED";

    /// `symbol` is the full name of its clip in the content.
    PopUp(const PopUpContext& context, std::string_view symbol, double openSec = 1, double closeSec = 1,
          FadeType fadeType = FADE_TYPE_ALL, Point stdPosition = {});

    Stat stat() const { return stat_; }
    bool isOpen() const { return stat_ == STAT_OPENED; }
    /// An active pop-up keeps the front, and the pause of its scene.
    virtual bool _isActive() const;

    // Overrides call the base first.
    /// Once, before the first opening: the place to register buttons.
    virtual void _init();
    /// Stops the nested clips and withdraws the buttons. Destruction does not need it.
    virtual void _remove();
    /// Neither looks at the state: each starts its transition afresh.
    virtual void _open();
    virtual void _close();
    /// One tick of the transition and of the inner pop-ups; then a requested close is carried out.
    virtual void play_loop();
    /// Another pop-up has gone in front (haimen: behind).
    virtual void call_toHaimen() {}
    /// This one has become the front-most (saizenmen).
    virtual void toSaizenmen() {}

    /// With a slide from, or to, that point. (0, 0) means none.
    void _open(Point slideFrom);
    void _close(Point slideTo);
    /// Closes at the next tick, which waits while another pop-up is in front.
    void requestClose() { closeBtnFlg_ = true; }
    void setStdPosition(Point position) { stdPosition_ = position; }
    /// True for one that the play opens by itself, as a notice or a result does, rather than at the player's tap: it
    /// is made ready first.
    virtual bool opensUnasked() const { return false; }

protected:
    virtual void call_opened();
    virtual void call_closed();
    /// The pop-up's own work in a tick, before a requested close is carried out.
    virtual void step() {}

    /// Makes the descendant at `path` a button that acts, and sounds, only while the pop-up is open.
    void addButton(std::string_view path, PointerHandler handler, const ButtonStyle& style = {});
    /// A button that dispatches an event.
    void addEventButton(std::string_view path, std::string_view type, const ButtonStyle& style = {});
    /// A button that requests the close.
    void addCloseButton(std::string_view path, const ButtonStyle& style = {});
    /// Shows a pop-up, usually a member, in front of this one's art, and initialises and ticks it along with this one.
    void addInnerPopUp(PopUp& inner);
    /// From now on it counts as active until it is fully closed.
    void stayActiveWhileClosing() { activeWhileClosing_ = true; }
    void playSE(SOUND_ID id) const;
    ButtonManager& buttonManager() const { return context_.buttonManager; }
    Node& backing() const { return backing_; }

private:
    bool fades(FadeType direction) const { return fadeType_ == FADE_TYPE_ALL || fadeType_ == direction; }
    void startSlide(Point from, Point to, double seconds);
    void stepTransition();

    PopUpContext context_;
    double openSec_;
    double closeSec_;
    FadeType fadeType_;
    Point stdPosition_;
    Node& backing_;
    Stat stat_ = STAT_CLOSED;
    int fadeCnt_ = 0;
    /// The slide point of the _open or _close under way.
    Point slidePoint_;
    Point slideStep_;
    bool closeBtnFlg_ = false;
    bool activeWhileClosing_ = false;
    std::vector<Ref<PopUp>> inner_;
};

}  // namespace trm
