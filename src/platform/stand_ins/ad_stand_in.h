#pragma once

#include <memory>

#include "platform/stand_ins/recording_extension.h"
#include "runtime/container.h"
#include "runtime/ports/stand_in_setup.h"

namespace trm {

class Runtime;

/// Stands in for the ad-mediation extension, and shows clips of the game's own as its ads. On the overlay they are
/// named "banner_ad", "native_ad", "interstitial_ad" and "video_ad"; the last two take every touch while they show.
class AdStandIn final : public RecordingExtension {
public:
    AdStandIn(Runtime& runtime, const StandInSetup::Ads& setup);
    ~AdStandIn() override;

    /// What the next loads find.
    AdFill fill;
    /// A full-screen ad reports that it could not be shown.
    bool failsToShow = false;
    /// A video that is watched to its end earns nothing.
    bool withholdsReward = false;

private:
    /// The status codes of one kind of ad; -1 where it has none.
    struct Codes {
        int loaded;
        int loadFailed;
        int shown;
        int showFailed;
        int clicked;
    };
    struct Unit {
        std::string name;
        std::string clipName;
        Codes codes;
        bool ready = false;
        std::unique_ptr<Clip> clip;
        Connections listening;
    };

    ExtensionValue perform(const std::string& name, const ExtensionArguments& arguments) override;
    void send(int code, const std::string& members = "");
    void load(Unit& unit, bool filled);
    void build(Unit& unit, Container& layer);
    void takeDown(Unit& unit);

    void showInline(Unit& unit);
    void placeBanner();
    void showNative(const ExtensionArguments& arguments);
    Rect rectangleIn(const ExtensionArguments& arguments) const;
    void showFullScreen(Unit& unit);
    void coverScreen(bool cover);
    void close(Unit& unit, bool watched);

    Runtime& runtime_;
    Container inline_;
    Container fullScreen_;
    Unit banner_;
    Unit native_;
    Unit interstitial_;
    Unit video_;
    int bannerAlign_ = 0;
    Point bannerOffset_;
    Rect nativeArea_;
};

}  // namespace trm
