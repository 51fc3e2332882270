/*
 * Records calls and answers them from a table, unless a subclass overrides perform.
 */
#include "platform/stand_ins/recording_extension.h"

namespace trm {

ExtensionValue RecordingExtension::call(const std::string& name, const ExtensionArguments& arguments) {
    constexpr std::size_t kept = 1000;
    // The 1001st call pushes out the first.
    if (calls.size() == kept) calls.pop_front();
    calls.push_back({name, arguments});
    // Thrown after the recording, so failed calls are kept too, but perform never sees them.
    if (error) throw ExtensionError(*error);
    return perform(name, arguments);
}

void RecordingExtension::report(std::string level) {
    post([this, level = std::move(level)] { status("status", level); });
}

ExtensionValue RecordingExtension::perform(const std::string& name, const ExtensionArguments&) {
    const auto found = answers.find(name);
    return found == answers.end() ? ExtensionValue{} : found->second;
}

}  // namespace trm
