/*
 * Registers the device for push notifications and reports its token to the app server. The
 * constructor reads the push environment from the app descriptor; if there is none, it connects
 * nothing and _regist() only logs an error. Otherwise _regist() subscribes, and when the service
 * emits a token, send() passes it on with the app id, the client id and the environment.
 */
#include "services/device/push_ios.h"

#include <QRegularExpression>

#include "framework/my_util.h"
#include "runtime/ports/platform.h"
#include "runtime/ports/push.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace trm {
namespace {

// Blanks are removed first, so the layout of the descriptor does not matter. An entry that is
// directly commented out is cut before the search: a commented production entry beside a live
// development one gives "development". With both live, "production" wins, as it is tried first.
std::string environmentIn(const std::string& descriptor) {
    static const QRegularExpression blanks(QStringLiteral("[\n\r\t \u3000]"));
    const QString text = QString::fromStdString(descriptor).remove(blanks);
    for (const char* environment : {"production", "development"}) {
        const QString marker = QStringLiteral("<string>%1</string>").arg(QLatin1String(environment));
        if (QString(text).remove("<!--" + marker + "-->").contains(marker)) return environment;
    }
    return "";
}

}  // namespace

PushIOS::PushIOS(const ServiceContext& context, std::string appId, std::string clientId, std::string host)
    : context_(context),
      app_id(std::move(appId)),
      client_id(std::move(clientId)),
      host_(std::move(host)),
      apn_div(environmentIn(context.platform.push.descriptor())) {
    if (apn_div.empty()) return;
    PushService& service = context.platform.push;
    listening_ += service.token.connect([this](const std::string& token) { send(token); });
    listening_ += service.notification.connect([this](const std::string&) { log("a notification has come"); });
    listening_ += service.status.connect([this](const std::string& status) { log("status: " + status); });
}

void PushIOS::_regist() {
    if (apn_div.empty()) return log("ERROR:app.xml");
    const std::int64_t now = context_.runtime.clock().wallTime() / 1000;
    // Times are in seconds: after a registration at 1000, a call at 1059 is turned away and one at
    // 1060 goes through.
    if (now - regDate < 60) return log("registered " + std::to_string(now - regDate) + " s ago");
    // The time is kept before the support check, so an attempt on an unsupported platform also
    // starts the 60 s wait.
    regDate = now;

    PushService& service = context_.platform.push;
    if (!service.supportedStyles().empty()) return service.subscribe();
    const std::string line = "Remote Notifications not supported on this Platform !";
    trace(line);
    log(line);
}

void PushIOS::send(const std::string& token) {
    if (host_.empty()) return;
    // apn_div goes in unencoded because environmentIn() yields only one of two plain words, or "",
    // with which the constructor never connects this method.
    const std::string path = "/APN/regist.php?registration_id=" + MyUtil::percentEncoded(token) +
                             "&app_id=" + MyUtil::percentEncoded(app_id) +
                             "&client_id=" + MyUtil::percentEncoded(client_id) + "&apn_div=" + apn_div;
    request_ = context_.platform.http.get(MyUtil::serverAddress(host_, path), [this](const HttpReply& reply) {
        log("HTTP status " + std::to_string(reply.status) + (reply.ok() ? ": complete" : ": " + reply.error));
    });
}

}  // namespace trm
