/*
 * Sends one install notification at a time to the app server and records success in the caller's
 * save data. The reply and a timer both lead to the same closing step, which drops the request and
 * stops the timer. A failure leaves the save data as it was, so a later call can try again.
 */
#include "services/device/my_db.h"

#include "data/save/my_sql_lite.h"
#include "framework/my_util.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace trm {

MyDB::MyDB(const ServiceContext& context) : context_(context), timeout_(context.runtime.scheduler()) {}

void MyDB::_install(const std::string& host, const std::string& appPrefix, MySqlLite& so, int os) {
    if (host.empty()) return;
    if (request_) return trace("the install notification is already under way");

    const std::string path = "/install/" + appPrefix +
                             "_install.php?ram=" + std::to_string(context_.runtime.random().between(1, 99999)) +
                             "&os=" + std::to_string(os);
    // `so` is held by reference, so it must live until the reply or the timeout. Clearing request_
    // lets the next _install() through.
    const auto finish = [this, &so](bool answered) {
        request_.reset();
        timeout_.stop();
        if (!answered) return trace("the install notification failed");
        so.data["install"] = 1;
        so.flush();
    };
    request_ = context_.platform.http.get(MyUtil::serverAddress(host, path),
                                          [finish](const HttpReply& reply) { finish(reply.ok()); });
    timeout_.start(3000, [finish] { finish(false); });
}

}  // namespace trm
