/*
 * Forwards each ad operation to the extension as it is called and keeps no record of what is
 * loaded or showing. Its own state is the context and the optional host, so callers pass the unit
 * id every time and follow the order of start, readiness test and show themselves. Outcomes arrive
 * separately, as status codes handed to the listeners set below, so a listener belongs in place
 * before the call whose outcome it awaits.
 */
#pragma once

#include <optional>
#include <string>

#include "services/ads/tamsel_protocol.h"
#include "services/service_context.h"
#include "services/tamsel_bridge.h"

namespace trm {

/// The only gateway to the publisher's ad extension: one named call for each operation, with the arguments that the
/// device's platform expects, and one listener for each status code. It decides nothing about ads.
class TamselAdvert final : public TamselBridge {
public:
    /// What the application does when the extension stops and restarts the iOS display link. It may offer neither.
    struct Host {
        // Runs on XCodeSendZero, before the extension is told to stop its display link.
        std::function<void()> StopGame;
        // Runs on XCodeSendSixty, before the listener for that code.
        std::function<void()> ActiveGame;
    };

    // Keeps a reference to the context, which must outlive this object: status events read its
    // settings, frame rate and flags.
    explicit TamselAdvert(const ServiceContext& context);

    // Replaces the whole host. A function left empty in the new one is not kept from the old one.
    void setMain(Host host);

    // The user type and unit name reach the extension on Android only.
    void sdkInitWithAppId(const std::string& appId, const std::string& userType, const std::string& unitName);
    std::string sdkVersion();

    void startVideoWithUnitId(const std::string& unitId);
    // Asks the extension afresh on each call; no answer is cached, and a false one starts no load.
    bool isReadyVideo(const std::string& unitId);
    void showVideoWithUnitId(const std::string& unitId, const std::string& eventPosition);

    void startInterstitialWithUnitId(const std::string& unitId);
    bool isReadyInterstitial(const std::string& unitId);
    void showInterstitialWithUnitId(const std::string& unitId);
    // Asks on iOS only and names no unit, unlike isReadyInterstitial.
    bool isPrepareInterstital();

    void startBannerWithUnitId(const std::string& unitId);
    // Takes BannerAlign values joined by bitwise or.
    void setBannerAlignWithOffset(int align, double x, double y);
    void showBannerWithUnitId(const std::string& unitId);
    void hideBanner(const std::string& unitId);
    // The unit id counts on Android only, as it does for hideBanner, removeNative and hideNative.
    void removeBanner(const std::string& unitId);
    bool isReadyBanner(const std::string& unitId);

    // The size is sent on iOS only, where it has to be given at load time; Android gets its width
    // and height when the ad is shown.
    void startNativeWithUnitId(double width, double height, const std::string& unitId);
    bool isReadyNative(const std::string& unitId);
    /// The rectangle, in screen pixels, reaches the extension on Android only.
    void showNativeWithUnidId(const std::string& x, const std::string& y, const std::string& width,
                              const std::string& height, const std::string& unitId);
    // Does its work on iOS only, and complements showNativeWithUnidId, whose rectangle iOS does
    // not receive.
    void layoutNativeWithFrame(double x, double y, double width, double height);
    void removeNative(const std::string& unitId);
    void hideNative(const std::string& unitId);

    void receiveGameGroupID(const std::string& id);
    void receiveAdjustData(const std::string& data);
    std::string getDeviceID();
    void showSplash(const std::string& iap, const std::string& dispatchTime);
    void tamselEventLog(const std::string& sort, const std::string& type, const std::string& position,
                        const std::string& extra);

    // This and the three interactive operations after it go through callOnIos, so they are meant
    // for iOS alone.
    void initInterActiveWithAppId(const std::string& appId, const std::string& appKey);
    void startInterActiveWithUnitId(const std::string& unitId);
    void showInterActiveWithUnitId(const std::string& unitId);
    bool isReadyInterActiveAd();

    // The listeners of a video's close and reward are given the reward status, and those of the extras their text.
    void setInterstitialCloseListener(Listener f) { fill(Code::TamselInterstitialClose, std::move(f)); }
    // Each setter ties its function to one status code. The bodies can name Code although it is
    // declared further down, because member function bodies see the complete class.
    void setInterstitialShowListener(Listener f) { fill(Code::TamselInterstitialShow, std::move(f)); }
    void setInterstitialShowFailListener(Listener f) { fill(Code::TamselInterstitialShowFail, std::move(f)); }
    void setInterstitialDidLoadListener(Listener f) { fill(Code::TamselInterstitialDidLoad, std::move(f)); }
    void setInterstitialLoadFailListener(Listener f) { fill(Code::TamselInterstitialLoadFail, std::move(f)); }
    void setInterstitialClickListener(Listener f) { fill(Code::TamselInterstitialClick, std::move(f)); }
    // A TextListener, since the text tells how the video ended; the plain Listener setters around
    // it are for events where the code says enough.
    void setVideoCloseListener(TextListener f) { fill(Code::TamselVideoClose, std::move(f)); }
    void setVideoClickListener(Listener f) { fill(Code::TamselVideoCilck, std::move(f)); }
    void setVideoShowListener(Listener f) { fill(Code::TamselVideoShow, std::move(f)); }
    void setVideoShowFailListener(Listener f) { fill(Code::TamselVideoShowFail, std::move(f)); }
    void setVideoDidLoadListener(Listener f) { fill(Code::TamselVideoDidLoad, std::move(f)); }
    void setVideoLoadFailListener(Listener f) { fill(Code::TamselVideoLoadFail, std::move(f)); }
    void setBannerDidShowListener(Listener f) { fill(Code::TamselBannerDidShow, std::move(f)); }
    void setBannerCloseListener(Listener f) { fill(Code::TamselBannerClose, std::move(f)); }
    void setBannerDidLoadListener(Listener f) { fill(Code::TamselBannerDidLoad, std::move(f)); }
    void setBannerLoadFailListener(Listener f) { fill(Code::TamselBannerLoadFail, std::move(f)); }
    void setNativeDidShowListerner(Listener f) { fill(Code::TamselNativeDidShow, std::move(f)); }
    void setNativeLoadFailListerner(Listener f) { fill(Code::TamselNativeLoadFail, std::move(f)); }
    void setNativeClickListerner(Listener f) { fill(Code::TamselNativeClick, std::move(f)); }
    void setNativeStartPlayListerner(Listener f) { fill(Code::TamselNativeStartPlay, std::move(f)); }
    void setNativeEndPlayListerner(Listener f) { fill(Code::TamselNativeEndPlay, std::move(f)); }
    // Told only after StopGame has run and the extension has been asked to stop the display link,
    // so the game already stands still.
    void setXcodeDidSendZeroListerner(Listener f) { fill(Code::XCodeSendZero, std::move(f)); }
    // Told only after ActiveGame has run; a host without that function keeps this listener silent.
    void setxcodeDidSendSixtyListerner(Listener f) { fill(Code::XCodeSendSixty, std::move(f)); }
    void setInterActiveDidLoadListerner(Listener f) { fill(Code::InterActivAdsDidload, std::move(f)); }
    void setInterActiveLoadFailListerner(Listener f) { fill(Code::InterActivAdsLoadFail, std::move(f)); }
    void setInterActiveDidShowListerner(Listener f) { fill(Code::InterActivAdsDidShow, std::move(f)); }
    void setInterActiveShowFailListerner(Listener f) { fill(Code::InterActivAdsShowFail, std::move(f)); }
    void setInterActiveDidClickListerner(Listener f) { fill(Code::InterActivAdsDidClick, std::move(f)); }
    void setInterActiveDidMissListerner(Listener f) { fill(Code::InterActivAdsDidMiss, std::move(f)); }
    void setInterActiveDidCompletedListerner(Listener f) { fill(Code::InterActivAdsDidCompleted, std::move(f)); }
    void setInterActiveRewardSuccessListerner(Listener f) { fill(Code::InterActivAdsRewardSuccess, std::move(f)); }
    void setInterActiveRewardFailListerner(Listener f) { fill(Code::InterActivAdsRewardFail, std::move(f)); }
    void setBannerClickListener(Listener f) { fill(Code::TamselBannerClick, std::move(f)); }
    // Given the message's app_extra text, whereas the unit listener below gets unit_extra.
    void setReceiveAppExtraListerner(TextListener f) { fill(Code::TamselOnlinePara_app, std::move(f)); }
    void setReceiveUnitExtraListerner(TextListener f) { fill(Code::TamselOnlinePara_unit, std::move(f)); }
    // Given the reward_status text under code 43, apart from the close under code 6, so a user of
    // both must expect two events.
    void setVideoRewardedListener(TextListener f) { fill(Code::TamselVideoRewarded, std::move(f)); }

private:
    using Code = TamselPrivateConst::Code;

    // `operation` is the C++ method's name, used for the platform check and the trace, while
    // `call` is the extension's word. They may differ: startVideoWithUnitId sends
    // "loadVideoWithUnitId".
    ExtensionValue send(std::string_view operation, std::string_view call, const ExtensionArguments& arguments);
    /// The same, with a line in the trace on Android. `detail` never holds an id of the account.
    ExtensionValue sendTraced(std::string_view operation, std::string_view call, const ExtensionArguments& arguments,
                              const std::string& detail = "");
    bool onAndroid() const { return extension_.platform() == ExtensionPlatform::android; }
    // Anything that is not Android gets the iOS list. On a device that is no phone the choice does
    // not matter, because send stops before the call.
    ExtensionArguments byPlatform(const ExtensionArguments& ios, const ExtensionArguments& android) const {
        return onAndroid() ? android : ios;
    }

    // Only `level` is parsed for the event; `code` goes to the trace and nowhere else.
    void nativeCallBack(const std::string& code, const std::string& level);
    void stopDisplayLink();
    void restartDisplayLink();
    void traceFrameRate(std::string_view moment) const;

    const ServiceContext& context_;
    // Empty until setMain. This is distinct from a host whose functions are empty, and
    // stopDisplayLink traces only the former.
    std::optional<Host> main_;
};

}  // namespace trm
