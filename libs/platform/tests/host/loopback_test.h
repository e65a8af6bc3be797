/*
 * Serves scripted bytes over a real local socket, so that tests can try the host's network code.
 * Each connection gathers bytes until a request is whole, records it, and then looks its path up
 * in the answers. Since the bytes are sent as they stand, a test can also script broken replies.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

#include "platform/host/headless_host.h"
#include "platform/testing/scratch_directory.h"

namespace platform {

/// An HTTP server on this machine that answers each path with the bytes it was given, and leaves others unanswered.
class LoopbackServer {
public:
    LoopbackServer()
    {
        // No port is given, so the system picks a free one, which url() reads back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { serve(*server_.nextPendingConnection()); });
    }

    /// The connection is closed after the bytes.
    std::map<std::string, std::string> answers;
    // Whole requests as they arrived, headers and body, including those that get no answer.
    std::vector<std::string> requests;
    // Counts connections ended by either side.
    int closedConnections = 0;

    [[nodiscard]] std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

    // Each extra header must bring its own line end. The length counts bytes, not letters: "ż"
    // adds 2.
    [[nodiscard]] static std::string reply(int status, const std::string& body, const std::string& headers = {})
    {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    [[nodiscard]] static std::string redirect(const std::string& url)
    {
        return reply(302, "", "Location: " + url + "\r\n");
    }

private:
    // A request without a length header is whole at the blank line. With a length of 5 and the
    // blank line at byte 60, it takes 60 + 4 + 5 = 69 bytes.
    static bool isWhole(const QByteArray& request)
    {
        const QByteArray lengthHeader = "content-length: ";
        const qsizetype end = request.indexOf("\r\n\r\n");
        const qsizetype length = request.toLower().indexOf(lengthHeader);
        return end >= 0 &&
               (length < 0 || request.size() - end - 4 >= std::atoi(request.data() + length + lengthHeader.size()));
    }

    void serve(QTcpSocket& socket)
    {
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { ++closedConnections; });
        QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
            // Peeking leaves an unfinished request in the buffer, to be looked at again when more
            // arrives.
            if (!isWhole(socket.peek(socket.bytesAvailable())))
                return;
            const QByteArray request = socket.readAll();
            requests.push_back(request.toStdString());
            if (const auto answer = answers.find(request.split(' ')[1].toStdString()); answer != answers.end()) {
                socket.write(QByteArray::fromStdString(answer->second));
                // Closes only after the written bytes have gone out.
                socket.disconnectFromHost();
            }
        });
    }

    QTcpServer server_;
};

/// The headless host beside a loopback server.
class LoopbackTest : public testing::Test {
protected:
    ScratchDirectory data;
    HeadlessHost host{{.dataDirectory = data.path()}};
    Platform& phone = host.platform();
    Driver& driver = host.driver();
    LoopbackServer server;
    // Declared last and so destroyed first, which ends a test's requests before the server and the
    // host go.
    Lifetime lifetime;
};

} // namespace platform
