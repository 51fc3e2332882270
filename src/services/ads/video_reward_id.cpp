/*
 * Fetches the ad networks' ids from the maker's server and hands them to the facade, one create
 * call for each network. The constructor builds the request and starts it; the reply comes back to
 * its callback, where read turns the form-encoded text into ids by platform and language. The
 * callback's result tells the fetch whether the reply could be read.
 */
#include "services/ads/video_reward_id.h"

#include <QByteArray>
#include <QList>

#include "framework/my_util.h"
#include "framework/settings.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "services/ads/video_rewards_plus.h"

namespace trm {
namespace {

using Variables = std::map<std::string, std::string>;

// Reads "a=1&b=x%2By+z" as a = "1" and b = "x+y z". Plus signs become spaces before percent
// decoding, so an encoded plus survives.
std::optional<Variables> readVariables(const std::string& text) {
    const auto decoded = [](QByteArray piece) {
        return QByteArray::fromPercentEncoding(piece.replace('+', ' ')).toStdString();
    };
    Variables variables;
    for (const QByteArray& pair : QByteArray::fromStdString(text).split('&')) {
        // Covers doubled or trailing separators, and makes an empty reply an empty map instead of
        // a failure.
        if (pair.isEmpty()) continue;
        const auto equals = pair.indexOf('=');
        // One piece without an equals sign rejects the whole reply.
        if (equals < 0) return std::nullopt;
        // Splits at the first equals sign, so a value may contain more of them. A repeated name
        // keeps its last value.
        variables[decoded(pair.first(equals))] = decoded(pair.sliced(equals + 1));
    }
    return variables;
}

bool hasShare(const VideoNetworkIds::Set& set) {
    bool numeric = false;
    return QByteArray::fromStdString(set.per).toDouble(&numeric) >= 0 && numeric;
}

}  // namespace

VideoRewardID::VideoRewardID(VideoRewardsPlus& facade, const ServiceContext& context)
    : fetch_(context,
             MyUtil::serverAddress(context.settings.maker.domain, "/api_v1/get_reword_ver2.php?app_id=" +
                                                                      std::to_string(context.settings.maker.appID)),
             [&facade, &device = context.platform.device.facts()](const std::string& reply) {
                 const auto networks = read(reply, device);
                 if (networks && (device.isIos() || !device.isWindows())) {
                     // read enters all four names whatever the reply holds, so at() finds each of
                     // them.
                     facade.createVungle(networks->at("vungle"));
                     facade.createMaio(networks->at("maio"));
                     facade.createNend(networks->at("nend"));
                     facade.createAdmob(networks->at("admob"));
                 }
                 // A readable reply counts as success even on a device for which no network was
                 // created.
                 return networks.has_value();
             }) {
    fetch_.start();
}

std::optional<std::map<std::string, VideoNetworkIds>> VideoRewardID::read(const std::string& reply,
                                                                          const DeviceFacts& device) {
    auto variables = readVariables(reply);
    if (!variables) return std::nullopt;

    const std::string platform = device.isIos() ? "_ios" : "_and";
    std::map<std::string, VideoNetworkIds> networks;
    for (const auto& [set, suffix] :
         {std::pair(&VideoNetworkIds::rewarded, platform), std::pair(&VideoNetworkIds::inter, platform + "_inter")}) {
        for (const std::string name : {"vungle", "maio", "nend", "admob"}) {
            // A variable that the reply lacks is read as an empty string, through the map's
            // operator[]. On iOS the first round reads "vungle_key_ios" and the second
            // "vungle_key_ios_inter".
            networks[name].*set = {(*variables)[name + "_key" + suffix], (*variables)[name + "_zone" + suffix],
                                   (*variables)[name + "_per" + suffix]};
        }
        // Two of the networks serve Japan only: abroad they give way to either of the others.
        if (device.language != "ja" && (hasShare(networks["vungle"].*set) || hasShare(networks["admob"].*set))) {
            (networks["maio"].*set).key.clear();
            (networks["nend"].*set).key.clear();
        }
    }
    return networks;
}

}  // namespace trm
