/*
 * Turns named ad operations into calls on the extension, and the extension's status events into
 * listener notifications. Outgoing, a method goes through send or sendTraced, which ask onPhone
 * first, or through callOnIos when the operation is meant for iOS alone; byPlatform picks the
 * arguments where the two platforms differ. Incoming, nativeCallBack traces the event with the
 * account's ids masked, parses it and passes it to notify under its code. The two display link
 * codes take a detour through the host's functions, so setMain has to come before them for the
 * game to stop and restart.
 */
#include "services/ads/tamsel_advert.h"

#include <QByteArray>

#include "framework/settings.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace trm {
namespace {

using namespace TamselFunctions;

/// The extension is free to quote the account's ids in what it reports.
std::string withoutIds(const std::string& text, const Settings::Ads& ads) {
    // Only this copy is masked. The caller's text stays whole, and nativeCallBack still needs it
    // for parsing.
    QByteArray clean = QByteArray::fromStdString(text);
    for (const std::string& id : {ads.TAMSEL_SDK_APPID, ads.TAMSEL_SDK_BANNERID, ads.TAMSEL_SDK_INTERID,
                                  ads.TAMSEL_SDK_REWARDID, ads.TAMSEL_SDK_NATIVEID, ads.TAMSEL_SDK_SPID}) {
        // An unset id is skipped, because an empty search pattern would match everywhere.
        if (!id.empty()) clean.replace(QByteArrayView(id), "***");
    }
    return clean.toStdString();
}

}  // namespace

TamselAdvert::TamselAdvert(const ServiceContext& context)
    : TamselBridge(context.platform, context.settings.extensions.ads), context_(context) {
    // The handler holds a bare this, so the extension must not report a status once this object is
    // gone.
    extension_.onStatus([this](const std::string& code, const std::string& level) { nativeCallBack(code, level); });
}

void TamselAdvert::setMain(Host host) {
    main_ = std::move(host);
    trace("Tamsel setMain");
}

void TamselAdvert::sdkInitWithAppId(const std::string& appId, const std::string& userType,
                                    const std::string& unitName) {
    // In each byPlatform call the iOS list comes first and the Android list second. Swapping them
    // compiles just as well and sends the wrong arguments.
    send(__func__, SDK_INIT_GAMENAME, byPlatform({appId}, {appId, userType, unitName}));
}

std::string TamselAdvert::sdkVersion() {
    // The platform check stands here because the Android answer below never passes through send,
    // which would otherwise make it.
    if (!onPhone(__func__)) return notAModule(__func__);
    // Android gets a fixed answer without a call; only iOS asks the extension.
    return onAndroid() ? "1.0" : toText(extension_.call(SDK_VERSION));
}

void TamselAdvert::startVideoWithUnitId(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_VIDEO_START, {unitId});
}

bool TamselAdvert::isReadyVideo(const std::string& unitId) {
    return toBoolean(sendTraced(__func__, TAMSEL_VIDEO_ISREADY, {unitId}));
}

void TamselAdvert::showVideoWithUnitId(const std::string& unitId, const std::string& eventPosition) {
    send(__func__, TAMSEL_VIDEO_SHOW, {unitId, eventPosition});
}

void TamselAdvert::startInterstitialWithUnitId(const std::string& unitId) {
    send(__func__, TAMSEL_INTERSTITIAL_START, {unitId});
}

bool TamselAdvert::isReadyInterstitial(const std::string& unitId) {
    return toBoolean(sendTraced(__func__, TAMSEL_INTERSTITIAL_ISREADY, {unitId}));
}

void TamselAdvert::showInterstitialWithUnitId(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_INTERSTITIAL_SHOW, {unitId});
}

bool TamselAdvert::isPrepareInterstital() {
    return toBoolean(callOnIos(__func__, TAMSEL_TSLISREADY_IV));
}

void TamselAdvert::startBannerWithUnitId(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_BANNER_START, {unitId});
}

void TamselAdvert::setBannerAlignWithOffset(int align, double x, double y) {
    // The align bits are joined before they get here: bottom and horizontal centre are 32 | 2, so
    // the extension receives 34 and the trace detail is ":34".
    sendTraced(__func__, TAMSEL_BANNER_SETALIGN, {align, x, y}, ":" + std::to_string(align));
}

void TamselAdvert::showBannerWithUnitId(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_BANNER_SHOW, {unitId});
}

void TamselAdvert::hideBanner(const std::string& unitId) {
    // On iOS the call carries no argument at all, so the unit id has no effect there.
    sendTraced(__func__, TAMSEL_BANNER_HIDE, byPlatform({}, {unitId}));
}

void TamselAdvert::removeBanner(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_BANNER_REMOVE, byPlatform({}, {unitId}));
}

bool TamselAdvert::isReadyBanner(const std::string& unitId) {
    return toBoolean(sendTraced(__func__, TAMSEL_BANNER_ISREADY, {unitId}));
}

void TamselAdvert::startNativeWithUnitId(double width, double height, const std::string& unitId) {
    sendTraced(__func__, TAMSEL_NATIVE_START, byPlatform({width, height, unitId}, {unitId}));
}

bool TamselAdvert::isReadyNative(const std::string& unitId) {
    return toBoolean(sendTraced(__func__, TAMSEL_NATIVE_ISREADY, {unitId}));
}

void TamselAdvert::showNativeWithUnidId(const std::string& x, const std::string& y, const std::string& width,
                                        const std::string& height, const std::string& unitId) {
    // iOS receives the unit id alone; its rectangle travels separately, through
    // layoutNativeWithFrame.
    sendTraced(__func__, TAMSEL_NATIVE_SHOW, byPlatform({unitId}, {x, y, width, height, unitId}),
               " left:" + x + " right:" + y + " width:" + width + " height:" + height);
}

void TamselAdvert::layoutNativeWithFrame(double x, double y, double width, double height) {
    callOnIos(__func__, TAMSEL_NATIVE_LAYOUT, {x, y, width, height});
}

void TamselAdvert::removeNative(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_NATIVE_REMOVE, byPlatform({}, {unitId}));
}

void TamselAdvert::hideNative(const std::string& unitId) {
    sendTraced(__func__, TAMSEL_NATIVE_HIDE, byPlatform({}, {unitId}));
}

void TamselAdvert::receiveGameGroupID(const std::string& id) {
    sendTraced(__func__, REVEIVE_GAME_GROUP_ID, {id}, ":" + id);
}

void TamselAdvert::receiveAdjustData(const std::string& data) {
    // The data holds a tracker token, so it stays out of the trace.
    sendTraced(__func__, REVEICE_ADJUST_DATA, {data});
}

std::string TamselAdvert::getDeviceID() {
    std::string id = toText(send(__func__, GET_DEVICE_ID, {}));
    // sendTraced writes its line before the call, when the id is not yet known, so this method
    // uses send and traces the result itself.
    if (onAndroid()) trace("Tamsel-Function-", __func__, ':', id);
    return id;
}

void TamselAdvert::showSplash(const std::string& iap, const std::string& dispatchTime) {
    callOnIos(__func__, TAMSEL_SPLASH_SHOW, {iap, dispatchTime});
}

void TamselAdvert::tamselEventLog(const std::string& sort, const std::string& type, const std::string& position,
                                  const std::string& extra) {
    sendTraced(__func__, TAMSEL_EVENT_LOG, {sort, type, position, extra});
}

void TamselAdvert::initInterActiveWithAppId(const std::string& appId, const std::string& appKey) {
    callOnIos(__func__, INTERACTIVE_INIT_APPID, {appId, appKey});
}

void TamselAdvert::startInterActiveWithUnitId(const std::string& unitId) {
    callOnIos(__func__, INTERACTIVE_START, {unitId});
}

void TamselAdvert::showInterActiveWithUnitId(const std::string& unitId) {
    callOnIos(__func__, INTERACTIVE_SHOW, {unitId});
}

bool TamselAdvert::isReadyInterActiveAd() {
    return toBoolean(callOnIos(__func__, INTERACTIVE_ISREADY));
}

ExtensionValue TamselAdvert::send(std::string_view operation, std::string_view call,
                                  const ExtensionArguments& arguments) {
    // Where onPhone answers false the extension is not called, and the caller converts an empty
    // ExtensionValue instead.
    return onPhone(operation) ? extension_.call(call, arguments) : ExtensionValue{};
}

ExtensionValue TamselAdvert::sendTraced(std::string_view operation, std::string_view call,
                                        const ExtensionArguments& arguments, const std::string& detail) {
    // The line is written before send checks or calls anything, so it records the attempt and not
    // its success.
    if (onAndroid()) trace("Tamsel-Function-", operation, detail);
    return send(operation, call, arguments);
}

void TamselAdvert::nativeCallBack(const std::string& code, const std::string& level) {
    const std::string shown = withoutIds(level, context_.settings.ads);
    trace("Tamsel SDK code:", withoutIds(code, context_.settings.ads), "  level:", shown);
    // On iOS this asks the extension for its version on every status event.
    trace("Tamsel SDK version:", sdkVersion());
    trace("tamseladvert e.level:", shown);

    // Parsing takes the raw level, not the masked one, since masking could alter the texts that
    // listeners are given.
    const auto message = StatusMessage::parse(level);
    // A level that does not parse has been traced by now and goes no further.
    if (!message) return;
    switch (const int what = message->what()) {
        case Code::XCodeSendZero: return stopDisplayLink();
        case Code::XCodeSendSixty: return restartDisplayLink();
        case Code::TamselOnlinePara_app: return notify(what, message->text("app_extra"));
        case Code::TamselOnlinePara_unit: return notify(what, message->text("unit_extra"));
        // Every other code lands here, including those that carry no reward. A video close, code
        // 6, thus reaches its listener with the reward_status text.
        default: return notify(what, message->text("reward_status"));
    }
}

void TamselAdvert::stopDisplayLink() {
    trace("receivedXcodeMessageXCodeSendZero");
    // Without a host nothing is stopped and the extension gets no answer.
    if (!main_) return trace("Tamsel has no host");
    traceFrameRate("beforeframerate");
    // A host that leaves StopGame empty ends the exchange here: the display link keeps its state
    // and the listener for code 23 is not told.
    if (!main_->StopGame) return;
    main_->StopGame();
    // The game is halted first, and only then is the extension told to stop the display link. The
    // listener comes last, when both are done.
    extension_.call(TAMSEL_STOP_DISPLAYLINK);
    traceFrameRate("afterframerate");
    notify(Code::XCodeSendZero);
}

void TamselAdvert::restartDisplayLink() {
    trace("receivedXcodeMessageBeforeXCodeSendSixty ", context_.runtime.frameRate());
    // Unlike the stop, a missing host and an empty ActiveGame are treated alike, and the extension
    // is not called back afterwards.
    if (!main_ || !main_->ActiveGame) return;
    main_->ActiveGame();
    traceFrameRate("endframerate");
    notify(Code::XCodeSendSixty);
}

void TamselAdvert::traceFrameRate(std::string_view moment) const {
    trace(moment, ' ', context_.runtime.frameRate(), " fps ", context_.fps, " chudan ", context_.chudanFlg);
}

}  // namespace trm
