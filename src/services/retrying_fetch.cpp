/*
 * Repeats a request until its reply is accepted. Each try runs beside a timeout, and both end in
 * finish(), which stops the repeat timer or arms the next try. A failure during a suspension is
 * only noted, and waits for resume().
 */
#include "services/retrying_fetch.h"

#include "framework/my_util.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace trm {
namespace {

/// Taking a longer text apart would hold up a frame.
constexpr std::size_t maxTextSize = 256 << 10;

}  // namespace

RetryingFetch::RetryingFetch(const ServiceContext& context, std::string url,
                             std::function<bool(const std::string&)> accept)
    : context_(context),
      url_(std::move(url)),
      accept_(std::move(accept)),
      timeout_timer(context.runtime.scheduler()),
      send_timer(context.runtime.scheduler()) {}

void RetryingFetch::start() {
    if (url_.empty()) return;
    // While this is false a beat of send_timer passes without effect, so it cannot start a second
    // try over a running one or retry during a suspension.
    retryArmed_ = false;
    // Always a question mark, also behind a query: the server knows the request in that form.
    const std::string address = url_ + "?xram=" + std::to_string(context_.runtime.random().between(1, 1000));
    request_ = context_.platform.http.get(address, [this](const HttpReply& reply) {
        const std::string text = MyUtil::trim(reply.body);
        // An empty reply is a success that accept_ never sees; an oversized one is a failure and
        // is fetched again.
        finish(reply.ok() && (text.empty() || (text.size() <= maxTextSize && accept_(text))));
    });
    timeout_timer.start(10'000, [this] { finish(false); });
}

void RetryingFetch::finish(bool succeeded) {
    request_.reset();
    timeout_timer.stop();
    if (succeeded) return send_timer.stop();
    trace("no good reply from ", url_);
    if (context_.chudanFlg)
        chudanFlg = true;
    else
        armRetry();
}

void RetryingFetch::resume() {
    if (std::exchange(chudanFlg, false)) armRetry();
}

void RetryingFetch::armRetry() {
    retryArmed_ = true;
    // A running beat is not restarted: a try that times out 10 s after its beat is repeated 5 s
    // later, not 15.
    if (send_timer.running()) return;
    send_timer.repeat(15'000, [this] {
        if (retryArmed_) start();
    });
}

}  // namespace trm
