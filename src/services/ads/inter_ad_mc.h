#pragma once

#include "runtime/clip.h"
#include "services/service_context.h"

namespace trm {

class Ad;
class AdManager;
class TamselAdManager;

/// The house interstitial: a full-screen frame round the publisher's native ad, for a resume, a scene change or a
/// spell of idleness. It shows only while it has a page of its own, and the game gives it none.
class InterAdMC final : public Clip {
public:
    /// Adds itself, hidden, to the root, and counts idle frames from the next frame on.
    InterAdMC(const ServiceContext& context, AdManager& manager, TamselAdManager& publisher);
    ~InterAdMC() override;

    void setHouchiOn(bool on);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    bool getSceneChangeOn() const;
    void setHouchiDispSec(int seconds);
    void clear();

    /// Both answer whether it is shown. The idle variant also pauses the music.
    bool _start();
    bool _start_houchi();
    void _stop();
    void _stop_and_ad_active();
    bool is_ad_conmplete() const;

    Ad* ad = nullptr;
    bool dispFlg = false;
    bool houtiDisp = false;

private:
    enum class Change { none, listen, off };

    void play_loop();
    void listenForTouches();
    bool open(bool idle);
    void _tap();

    const ServiceContext& context_;
    AdManager& adManager;
    TamselAdManager& publisher_;
    Change change_flg = Change::listen;
    FrameListener frame_;
};

}  // namespace trm
