/*
 * Answers HTTP requests from a table of rules, each stored under a prefix of the target. The
 * public methods only fill that table; a connection's incoming bytes lead to serve(), which notes
 * the target and runs the matching rule on the socket. All of it happens in Qt's event loop on the
 * calling thread, so nothing is answered until someone processes events, as waitUntil() does.
 */
#include "support/loopback_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <stdexcept>

namespace trm {

LoopbackServer::LoopbackServer() : server_(std::make_unique<QTcpServer>()) {
    // No port is given, so the system picks a free one, which host() then reports.
    if (!server_->listen(QHostAddress::LocalHost)) throw std::runtime_error(server_->errorString().toStdString());
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
    // The empty prefix matches every target, so the search in serve() always finds a rule to call.
    reply("", "", 404);
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::host() const {
    return "127.0.0.1:" + std::to_string(server_->serverPort());
}

void LoopbackServer::reply(const std::string& prefix, const std::string& body, int status) {
    replyRaw(prefix, "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\n\r\n" + body);
}

void LoopbackServer::replyRaw(const std::string& prefix, const std::string& bytes) {
    rules_[prefix] = [bytes](QTcpSocket& socket) {
        socket.write(QByteArray::fromStdString(bytes));
        // Closes only after the bytes still waiting have been written.
        socket.disconnectFromHost();
    };
}

void LoopbackServer::hang(const std::string& prefix) {
    rules_[prefix] = [](QTcpSocket&) {};
}

void LoopbackServer::flood(const std::string& prefix) {
    // Each write that gets through triggers the next 65,536 bytes. The header gives no length, so
    // the client cannot tell where the body ends.
    rules_[prefix] = [](QTcpSocket& socket) {
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [&socket] { socket.write(QByteArray(1 << 16, 'x')); });
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
    };
}

std::vector<std::string> LoopbackServer::requests(const std::string& prefix) const {
    std::vector<std::string> found = targets_;
    std::erase_if(found, [&](const std::string& target) { return !target.starts_with(prefix); });
    return found;
}

// Accepted sockets are children of the server, which is how they are found here.
int LoopbackServer::openConnections() const {
    return int(
        std::ranges::count(server_->findChildren<QTcpSocket*>(), QAbstractSocket::ConnectedState, &QTcpSocket::state));
}

bool LoopbackServer::waitUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(20'000); !condition(); QThread::usleep(200)) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void LoopbackServer::serve(QTcpSocket& socket) {
    // Peeking leaves an incomplete header in the buffer, to be looked at again when more arrives.
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n")) return;
    const QByteArrayList line = socket.readAll().split(' ');
    if (line.value(0) != "GET") return socket.abort();
    // Noted before the rule runs, so requests left hanging are listed too.
    const std::string target = targets_.emplace_back(line.value(1).toStdString());
    // Backwards, a longer prefix comes before a shorter one.
    std::find_if(rules_.rbegin(), rules_.rend(), [&](const auto& rule) {
        return target.starts_with(rule.first);
    })->second(socket);
}

}  // namespace trm
