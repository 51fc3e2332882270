/*
 * Keeps the online parameters as raw JSON text, in memory and in a small local store. Init() loads
 * the last text and then listens for new ones, each of which replaces both copies. A lookup parses
 * the text afresh, so it reflects the latest one received.
 */
#include "services/tamsel_tool.h"

#include "framework/my_util.h"
#include "framework/settings.h"
#include "runtime/ports/platform.h"
#include "runtime/trace.h"
#include "services/ads/tamsel_advert.h"
#include "services/analytics/tamsel_analytics.h"
#include "services/json.h"
#include "services/local_store.h"

namespace trm {
namespace {

constexpr auto onlineDataStore = "tamsel_onlineData";

}  // namespace

void TamselTool::Log(const std::string& text) {
    trace("TamselLog!~~~~~~~~~~ ", text);
}

void TamselTool::Init() {
    // Only a field that is absent or not a string leads to the else branch, which creates it for
    // later starts.
    if (const auto stored = LocalStore(context_.platform.smallFiles, onlineDataStore).text("value"))
        onlineData = *stored;
    else
        receiveOnlineData("");
    // Set after the load, so that older stored text cannot overwrite a newly received one.
    advert_.setReceiveAppExtraListerner([this](const std::string& text) { receiveOnlineData(text); });
}

void TamselTool::receiveOnlineData(const std::string& text) {
    onlineData = text;
    LocalStore store(context_.platform.smallFiles, onlineDataStore);
    store.set("value", text);
    store.flush();
}

std::string TamselTool::GetOnlineParam(const std::string& key, const std::string& fallback) const {
    // Text that is not a JSON object counts as having no parameters, so the fallback is returned.
    const JsonMembers parameters = readJsonObject(onlineData).value_or(JsonMembers{});
    const auto found = parameters.find(key);
    if (found == parameters.end()) return fallback;
    // This one key is returned as JSON, so a string value keeps its quotes; other keys give the
    // bare text.
    return key == "cross_param" ? found->second.json : found->second.text;
}

void TamselTool::OnReviewed() {
    analytics_.ReviewAdjustTrace();
}

void TamselTool::OpenMoreGames() {
    webOpen(context_.settings.links.moreGames);
}

void TamselTool::OpenPrivacyURL() {
    webOpen(context_.settings.links.privacy);
}

void TamselTool::webOpen(const std::string& address) {
    MyUtil::webOpen(context_.platform.device, address);
}

}  // namespace trm
