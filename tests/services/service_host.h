#pragma once

#include <gmock/gmock.h>

#include "data/save/save_stores.h"
#include "framework/my_click_manager.h"
#include "framework/settings.h"
#include "framework/sound/sound_master.h"
#include "runtime/trace.h"
#include "services/tamsel_manager.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

namespace trm {

using Call = RecordingExtension::Call;
void PrintTo(const Call& call, std::ostream* out);

struct ServiceOptions {
    Settings settings;
    DeviceFacts facts = androidFacts();
    Size screen{640, 1120};
    Size display{640, 1120};
    /// Given to a second host, this makes a restart.
    std::filesystem::path storage;
};

/// One run of the application as far as the services see it, with the publisher's layer made but not started.
class ServiceHost : public Headless {
public:
    explicit ServiceHost(const ServiceOptions& options = {});

    /// Starts the publisher's layer and the music, waits for all four kinds of ad, and forgets the calls so far.
    void startAds();
    bool musicPlays() const { return audio.isSounding(music_); }
    /// What the ad stand-in shows under this path, or null.
    Node* onOverlay(const std::string& path);
    void tapOn(const Node* node);

    /// The analytics events, and the attribution tokens, since the last time of asking.
    std::vector<std::string> takeEvents();
    std::vector<std::string> takeTokens();
    /// How often the ad extension has been given this call.
    int adCalls(const std::string& name) const { return int(std::ranges::count(network.calls, name, &Call::name)); }
    /// The ad extension reports this.
    void report(const std::string& level);
    void report(int code) { report(R"({"what":)" + std::to_string(code) + "}"); }

    std::string traced;
    Connection tracing = traceLines().connect([this](const std::string& line) { traced += line + "\n"; });
    const Settings settings;
    bool suspended = false;
    SaveStores stores{runtime, device};
    MySqlLite& so = stores.getLocal("trm");
    MyClickManager clicks{runtime};
    SoundMaster sound;
    const ServiceContext context;
    TamselManager tamsel{context};
    TamselAdManager& ads = tamsel.adManager;
    AdStandIn& network = ports.extensions.ads;

private:
    std::string music_;
};

DeviceFacts desktopFacts(const std::string& os = "Linux");

}  // namespace trm
