/*
 * Fetches web addresses with Qt's access manager and hands each result to the scheduler, so a
 * callback runs neither inside get() nor inside a Qt signal. A Transfer lists itself in underWay_
 * while its reply is open, which is what settle() waits on. Success, failure and an overlong body
 * all leave through end(), which closes the reply first.
 */
#include "platform/web/qt_http.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include "runtime/scheduler.h"

namespace trm {

class QtHttp::Transfer final : public HttpRequest {
public:
    Transfer(QtHttp& http, const std::string& url, std::function<void(const HttpReply&)> completed)
        : http_(http), completed_(std::move(completed)), delivery_(http.scheduler_) {
        if (!isFetchable(url)) {
            end("not a web address");
            return;
        }
        if (!http.network_) http.network_ = std::make_unique<QNetworkAccessManager>();
        reply_ = http.network_->get(QNetworkRequest(QUrl(QString::fromStdString(url))));
        // Without a limit Qt would buffer an endless reply faster than it is looked at.
        reply_->setReadBufferSize(qint64(maxBodySize));
        QObject::connect(reply_, &QNetworkReply::readyRead, &listener_, [this] { read(); });
        QObject::connect(reply_, &QNetworkReply::finished, &listener_, [this] { finish(); });
        http.underWay_.push_back(this);
        age.start();
    }

    ~Transfer() override { close(); }

    QElapsedTimer age;

private:
    void read() {
        // Asks for one byte more than is allowed, so that a body just over the limit can be told
        // from one that exactly meets it.
        result_.body += reply_->read(qint64(maxBodySize) + 1).toStdString();
        if (result_.body.size() > maxBodySize) end("the reply is too long");
    }

    void finish() {
        read();
        // read() may have found the body too long and ended the transfer, which clears the reply.
        if (!reply_) return;
        result_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // After redirects this is the address that answered, not the one asked for.
        result_.location = reply_->url().toEncoded().toStdString();
        // Qt's own text quotes the address, which may carry a token.
        const auto error = reply_->error();
        // Qt reports HTTP failures as errors too: a 404 gives status 404 and "network error 203".
        end(error == QNetworkReply::NoError ? "" : "network error " + std::to_string(int(error)));
    }

    // Moves the callback and the result away, so it may run only once; close() sees to that by
    // cutting off the signals.
    void end(std::string error) {
        close();
        result_.error = std::move(error);
        delivery_.start(0, [completed = std::move(completed_), result = std::move(result_)] { completed(result); });
    }

    void close() {
        // Null if the address was refused, after an earlier close, or once the access manager has
        // deleted the reply.
        if (!reply_) return;
        std::erase(http_.underWay_, this);
        // Must come before abort(), which emits finished() and would lead back into finish().
        reply_->disconnect(&listener_);
        reply_->abort();
        // This may be one of the reply's own signals.
        reply_->deleteLater();
        reply_.clear();
    }

    QtHttp& http_;
    std::function<void(const HttpReply&)> completed_;
    Timer delivery_;
    QObject listener_;
    /// The access manager owns it.
    QPointer<QNetworkReply> reply_;
    HttpReply result_;
};

QtHttp::QtHttp(Scheduler& scheduler) : scheduler_(scheduler) {}

QtHttp::~QtHttp() = default;

std::unique_ptr<HttpRequest> QtHttp::get(const std::string& url, std::function<void(const HttpReply&)> completed) {
    return std::make_unique<Transfer>(*this, url, std::move(completed));
}

void QtHttp::settle(std::chrono::milliseconds patience) {
    if (underWay_.empty()) return;
    // Older transfers are not waited for, yet stay open. With a patience of 50 ms, one aged 60 ms
    // is passed over, while one aged 10 ms can hold the loop for about 40 ms more.
    const auto young = [&](const Transfer* transfer) { return transfer->age.elapsed() < patience.count(); };
    for (QCoreApplication::processEvents(); std::ranges::any_of(underWay_, young); QCoreApplication::processEvents()) {
        QThread::usleep(200);
    }
    // processEvents() leaves deferred deletions to an event loop, which such a host lacks, so the
    // closed replies are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool isFetchable(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    // QUrl puts the scheme in lower case, so an address that spells it in capitals passes too.
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

}  // namespace trm
