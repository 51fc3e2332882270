#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace trm {

/// A real HTTP server on this machine. It runs in the test's own thread, whenever a headless host waits for a reply.
///
/// A request is served by the rule for the longest prefix of its target, and without one is answered 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:port", as the settings take it.
    std::string host() const;
    std::string url(const std::string& target) const { return "http://" + host() + target; }

    void reply(const std::string& prefix, const std::string& body, int status = 200);
    /// Sends exactly these bytes, and hangs up.
    void replyRaw(const std::string& prefix, const std::string& bytes);
    /// Never answers. Set the host's `networkPatience` to 0, or it will wait.
    void hang(const std::string& prefix);
    /// Answers with a body that has no end.
    void flood(const std::string& prefix);

    /// The targets of the GET requests so far that begin with the prefix.
    std::vector<std::string> requests(const std::string& prefix = "/") const;
    /// Connections that neither side has closed.
    int openConnections() const;
    /// Runs the network, but not the game's clock, until the condition holds. False if it never does.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);

private:
    void serve(QTcpSocket& socket);

    std::map<std::string, std::function<void(QTcpSocket&)>> rules_;
    std::vector<std::string> targets_;
    std::unique_ptr<QTcpServer> server_;
};

}  // namespace trm
