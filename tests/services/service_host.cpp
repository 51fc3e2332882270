/*
 * Builds the application's services on a headless platform and gives the tests short ways to drive
 * and observe them. The constructor wires sound, saves, clicks and settings into the one context
 * that the ad layer is made from; startAds then brings that layer to a known, loaded state. The
 * take functions read the calls recorded by the extensions and empty the record as they go.
 */
#include "service_host.h"

#include "framework/sound/sound_id.h"
#include "services/stand_ins.h"

namespace trm {
namespace {

std::vector<std::string> takeFirstArguments(RecordingExtension& extension, const std::string& name) {
    std::vector<std::string> texts;
    // The exchange empties the whole record, so calls of other names are dropped too and can't be
    // looked up afterwards.
    for (const Call& call : std::exchange(extension.calls, {})) {
        if (call.name == name) texts.push_back(toText(call.arguments.at(0)));
    }
    return texts;
}

}  // namespace

void PrintTo(const Call& call, std::ostream* out) {
    *out << call.name << '(';
    for (const ExtensionValue& argument : call.arguments) *out << toText(argument) << ';';
    *out << ')';
}

ServiceHost::ServiceHost(const ServiceOptions& options)
    : Headless({.screen = options.screen,
                .storage = options.storage,
                .facts = options.facts,
                .standIns = standInSetup(options.settings)}),
      settings(options.settings),
      sound(
          runtime, audio, [this] { return suspended; }, [this] { return so.getInt("soundNg"); }),
      context{runtime,
              platform,
              settings,
              so,
              sound,
              clicks,
              suspended,
              24,
              options.display.width,
              options.display.height} {}

void ServiceHost::startAds() {
    tamsel.Init();
    sound.playBGM(soundKey(SOUND_ID::BGM_MAIN));
    // Remembers which asset the music is, since musicPlays asks for it by name. This has to follow
    // playBGM directly, before another sound becomes the last one played.
    music_ = audio.played.back().asset;
    // The interstitial is the last kind to start, at 6500 ms.
    sleep(6500);
    network.calls.clear();
    takeEvents();
    takeTokens();
}

Node* ServiceHost::onOverlay(const std::string& path) {
    for (Node* layer : runtime.overlay().children()) {
        // Layers that aren't containers have no paths to search and are skipped; the first match
        // wins.
        const auto* container = dynamic_cast<Container*>(layer);
        if (Node* found = container ? container->find(path) : nullptr) return found;
    }
    return nullptr;
}

void ServiceHost::tapOn(const Node* node) {
    // A failed assertion leaves this function alone: the test is marked as failed but goes on
    // without the tap.
    ASSERT_TRUE(node);
    tap(node->globalBounds().center());
}

std::vector<std::string> ServiceHost::takeEvents() {
    return takeFirstArguments(ports.extensions.analytics, "eventWithLabel");
}

std::vector<std::string> ServiceHost::takeTokens() {
    return takeFirstArguments(ports.extensions.attribution, "event");
}

void ServiceHost::report(const std::string& level) {
    network.report(level);
    sleep(0);
}

DeviceFacts desktopFacts(const std::string& os) {
    return {.manufacturer = "Desktop", .os = os, .language = "ja"};
}

}  // namespace trm
