/*
 * Plays the ad extension's side of the conversation: named calls come in through perform, and
 * numbered status events go back through send. Loading a unit sets its ready flag and reports the
 * outcome, showing it builds a clip on one of two overlay layers, and taking it down destroys that
 * clip. Banner and native clips share the inline layer, which is hidden while the full-screen
 * layer shows an interstitial or a video. A full-screen show uses up its load, so another load
 * must come before the next.
 */
#include "platform/stand_ins/ad_stand_in.h"

#include <QByteArray>

#include "runtime/clip.h"
#include "runtime/leaves.h"
#include "runtime/overloaded.h"

namespace trm {
namespace {

constexpr int interstitialClosed = 0;
constexpr int videoClosed = 6;
constexpr int videoRewarded = 43;

/// The extension takes numbers as they come, texts included.
double numberAt(const ExtensionArguments& arguments, std::size_t index) {
    // A missing argument counts as 0, so callers need not check the length of the list first.
    if (index >= arguments.size()) return 0;
    return std::visit(Overloaded{[](int number) { return double(number); }, [](double number) { return number; },
                                 [](const std::string& text) { return QByteArray::fromStdString(text).toDouble(); },
                                 [](const auto&) { return 0.0; }},
                      arguments[index]);
}

/// How far along an axis something lies, from the alignment's three bits for it: start, centre and end.
double alongAxis(int bits) {
    // Bit 1 wins over bit 4, and with neither the result is the centre. An alignment of 33 has 1
    // in its low three bits and 4 in the next three: left and bottom.
    return bits & 1 ? 0 : bits & 4 ? 1 : 0.5;
}

Rect sizeOf(const Clip& clip) {
    return clip.clipRect().value_or(clip.localBounds());
}

}  // namespace

AdStandIn::AdStandIn(Runtime& runtime, const StandInSetup::Ads& setup)
    : RecordingExtension(runtime.scheduler()),
      fill(setup.fill),
      runtime_(runtime),
      banner_{
          "banner_ad", setup.banner, {.loaded = 16, .loadFailed = 17, .shown = 14, .showFailed = -1, .clicked = 39}},
      native_{
          "native_ad", setup.native, {.loaded = 42, .loadFailed = 19, .shown = 18, .showFailed = -1, .clicked = 20}},
      interstitial_{"interstitial_ad",
                    setup.interstitial,
                    {.loaded = 3, .loadFailed = 4, .shown = 1, .showFailed = 2, .clicked = 5}},
      video_{"video_ad", setup.video, {.loaded = 10, .loadFailed = 11, .shown = 8, .showFailed = 9, .clicked = 7}},
      nativeArea_(setup.nativeArea) {
    answers.emplace("sdkVersion", "stand-in");
    // Takes the touches beyond a clip's own backdrop, on any screen.
    fullScreen_.emplace<Region>(Rect{-10000, -10000, 20000, 20000}, Region::Kind::tap);
    // Its visibility doubles as the sign that a full-screen ad is up, so it must start hidden.
    fullScreen_.hide();
    runtime.overlay().add(inline_);
    runtime.overlay().add(fullScreen_);
}

// Defined where clip.h is included, since destroying the units' pointers needs the whole Clip.
AdStandIn::~AdStandIn() = default;

ExtensionValue AdStandIn::perform(const std::string& name, const ExtensionArguments& arguments) {
    // These queries return the live flags at once, so an entry in `answers` cannot override them.
    if (name == "isReadyBannerWithUnitId") return banner_.ready;
    if (name == "isReadyNativeWithUnitId") return native_.ready;
    if (name == "isReadyInterstitialWithUnitId" || name == "TSLIsReadyIV") return interstitial_.ready;
    if (name == "isReadyVideoWithUnitId") return video_.ready;

    // Banners, native ads and interstitials fill only on `all`, while a video fills on anything
    // but `none`.
    const bool all = fill == AdFill::all;
    const std::map<std::string_view, std::function<void()>> actions{
        {"loadBannerWithUnitId", [&] { load(banner_, all); }},
        {"loadNativeWithUnitId", [&] { load(native_, all); }},
        {"loadInterstitialWithUnitId", [&] { load(interstitial_, all); }},
        {"loadVideoWithUnitId", [&] { load(video_, fill != AdFill::none); }},
        {"showBannerWithUnitId", [&] { showInline(banner_), placeBanner(); }},
        {"showNativeWithUnitId", [&] { showNative(arguments); }},
        {"showInterstitialWithUnitId", [&] { showFullScreen(interstitial_); }},
        {"showVideoWithUnitId", [&] { showFullScreen(video_); }},
        {"hideBanner", [&] { takeDown(banner_); }},
        {"hideNative", [&] { takeDown(native_); }},
        {"removeBanner", [&] { takeDown(banner_), banner_.ready = false; }},
        {"removeNative", [&] { takeDown(native_), native_.ready = false; }},
        {"layoutWithFrame", [&] { nativeArea_ = rectangleIn(arguments); }},
        {"setBannerAlignWithOffset",
         [&] {
             bannerAlign_ = int(numberAt(arguments, 0));
             bannerOffset_ = {numberAt(arguments, 1), numberAt(arguments, 2)};
             placeBanner();
         }},
    };
    if (const auto action = actions.find(name); action != actions.end()) action->second();
    // The actions give no result of their own; what the caller gets back is still looked up in
    // `answers`.
    return RecordingExtension::perform(name, arguments);
}

void AdStandIn::send(int code, const std::string& members) {
    // `members` must bring its own leading comma, as in {"what":6,"reward_status":"0"}.
    report(R"({"what":)" + std::to_string(code) + members + "}");
}

void AdStandIn::load(Unit& unit, bool filled) {
    // Posted ahead of the status, and not set at once, so a load does not make the unit ready
    // within the same call.
    post([&unit, filled] { unit.ready = filled; });
    send(filled ? unit.codes.loaded : unit.codes.loadFailed);
}

void AdStandIn::build(Unit& unit, Container& layer) {
    unit.clip = std::make_unique<Clip>(runtime_, unit.clipName);
    unit.clip->setName(unit.name);
    layer.add(*unit.clip);
    unit.listening += unit.clip->onPointer(PointerType::click, [this, &unit](const PointerEvent& event) {
        // Looked up at each click, and a click on anything within the button counts as one on it.
        // A clip without such a button reports every click as a click on the ad.
        const Node* button = unit.clip->find("close_btn");
        if (button && event.target && event.target->isInside(*button))
            close(unit, false);
        else
            send(unit.codes.clicked);
    });
    send(unit.codes.shown);
}

void AdStandIn::takeDown(Unit& unit) {
    // The connections go before the clip that they listen to. The ready flag stays, so a hidden
    // banner can be shown again without a load, while a removed one cannot.
    unit.listening.clear();
    unit.clip.reset();
}

void AdStandIn::showInline(Unit& unit) {
    if (unit.ready && !unit.clip) build(unit, inline_);
}

void AdStandIn::placeBanner() {
    if (!banner_.clip) return;
    const Rect screen = runtime_.screenArea();
    const Rect size = sizeOf(*banner_.clip);
    // The free space is shared out by the alignment: a banner 320 wide on a screen of 1000,
    // centred, starts 340 from the left.
    const Point within{(screen.width - size.width) * alongAxis(bannerAlign_),
                       (screen.height - size.height) * alongAxis(bannerAlign_ >> 3)};
    // The clip's visible area need not begin at its own origin, hence the subtraction of its top
    // left.
    banner_.clip->setPosition(screen.topLeft() + within + bannerOffset_ - size.topLeft());
}

void AdStandIn::showNative(const ExtensionArguments& arguments) {
    showInline(native_);
    if (!native_.clip) return;
    // A rectangle in the call counts only when at least one more argument follows its four
    // numbers; otherwise the last layoutWithFrame or the setup decides.
    const Rect area = arguments.size() > 4 ? rectangleIn(arguments) : nativeArea_;
    const Rect size = sizeOf(*native_.clip);
    // The smaller ratio keeps the whole clip inside: 600 by 200 in an area of 300 by 200 gives
    // 0.5, not 1.
    const double scale = std::min(area.width / size.width, area.height / size.height);
    native_.clip->setScale(scale);
    native_.clip->setPosition(area.center() - size.center() * scale);
}

Rect AdStandIn::rectangleIn(const ExtensionArguments& arguments) const {
    const Rect pixels{numberAt(arguments, 0), numberAt(arguments, 1), numberAt(arguments, 2), numberAt(arguments, 3)};
    // The numbers are screen pixels, but the overlay is laid out in design units. Without an
    // inverse they are taken as they are.
    return runtime_.designToScreen().inverted().value_or(Matrix{}).map(pixels);
}

void AdStandIn::showFullScreen(Unit& unit) {
    // Cleared before the checks, so a show that fails uses up the load too.
    const bool wasReady = std::exchange(unit.ready, false);
    if (!wasReady || failsToShow || fullScreen_.visible()) return send(unit.codes.showFailed);
    coverScreen(true);
    build(unit, fullScreen_);
    unit.clip->onCall("call_endVideo", [this, &unit] { close(unit, true); });
}

void AdStandIn::coverScreen(bool cover) {
    fullScreen_.setVisible(cover);
    inline_.setVisible(!cover);
    runtime_.setRootCovered(cover);
}

// The reward is settled now, from the switch as it stands at the call, though the events go out
// later.
void AdStandIn::close(Unit& unit, bool watched) {
    // Later, since this is the clip's own script or tap.
    post(unit.clip->lifetime().guard([this, &unit, rewarded = watched && !withholdsReward] {
        takeDown(unit);
        coverScreen(false);
        if (&unit == &interstitial_) return send(interstitialClosed);
        const std::string status = rewarded ? R"(,"reward_status":"1")" : R"(,"reward_status":"0")";
        // A rewarded video sends 43 and then 6, both with status "1"; an unrewarded one sends only
        // 6, with "0".
        if (rewarded) send(videoRewarded, status);
        send(videoClosed, status);
    }));
}

}  // namespace trm
