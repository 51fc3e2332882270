#pragma once

#include <deque>
#include <map>
#include <optional>

#include "runtime/ports/extensions.h"
#include "runtime/scheduler.h"

namespace trm {

/// A stand-in for a native extension: it keeps the latest calls, sends nothing anywhere, and answers as it is told.
class RecordingExtension : public ExtensionContext {
public:
    struct Call {
        std::string name;
        ExtensionArguments arguments;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingExtension(Scheduler& scheduler) : scheduler_(scheduler) {}

    ExtensionValue call(const std::string& name, const ExtensionArguments& arguments) final;
    /// Sends a status event with this level text, after whatever is running now.
    void report(std::string level);

    std::deque<Call> calls;
    /// By the name of the call.
    std::map<std::string, ExtensionValue> answers;
    /// While this is set, every call throws it.
    std::optional<std::string> error;

protected:
    virtual ExtensionValue perform(const std::string& name, const ExtensionArguments& arguments);
    void post(std::function<void()> task) { scheduler_.post(lifetime_.guard(std::move(task))); }

private:
    Scheduler& scheduler_;
    Lifetime lifetime_;
};

}  // namespace trm
