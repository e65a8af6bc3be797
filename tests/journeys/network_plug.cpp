#include "tests/journeys/network_plug.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace fuvo {
namespace {

constexpr int pollMilliseconds = 20;
/// The longest that a peer which reads nothing can hold the plug's thread, and with it the end of a journey.
constexpr timeval longestSend{.tv_sec = 2, .tv_usec = 0};
constexpr std::string_view thisMachine = "http://127.0.0.1:";

/// The two ends of one connection that passes through the plug.
struct Link {
    int app = -1;
    int server = -1;
};

int portOf(const std::string& address)
{
    if (!address.starts_with(thisMachine))
        throw std::invalid_argument("not an address on this machine: " + address);
    return std::stoi(address.substr(thisMachine.size()));
}

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Answers false once `from` has ended or `to` takes nothing more.
bool pass(int from, int to)
{
    std::array<char, 16384> buffer{};
    const ssize_t received = recv(from, buffer.data(), buffer.size(), 0);
    if (received <= 0)
        return false;
    for (ssize_t sent = 0; sent < received;) {
        const ssize_t now = send(to, buffer.data() + sent, static_cast<std::size_t>(received - sent), MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += now;
    }
    return true;
}

/// A send that would wait for longer fails, and the link is cut.
void boundSends(int socket)
{
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &longestSend, sizeof longestSend);
}

void cut(const Link& link)
{
    close(link.app);
    close(link.server);
}

} // namespace

NetworkPlug::NetworkPlug(const std::string& address) : targetPort_(portOf(address))
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    auto* ownAddress = reinterpret_cast<sockaddr*>(&own);
    if (listener_ < 0 || bind(listener_, ownAddress, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, ownAddress, &size) != 0) {
        if (listener_ >= 0)
            close(listener_);
        throw std::runtime_error("the plug cannot listen");
    }

    address_ = std::string{thisMachine} + std::to_string(ntohs(own.sin_port)) +
               address.substr(thisMachine.size() + std::to_string(targetPort_).size());
    server_ = std::thread([this] { serve(); });
}

NetworkPlug::~NetworkPlug()
{
    isEnding_ = true;
    server_.join();
    close(listener_);
}

void NetworkPlug::serve()
{
    std::vector<Link> links;
    while (!isEnding_) {
        const bool losesAnswers = isLosing_.exchange(false);
        if (isPulled_ || losesAnswers) {
            for (const Link& link : links)
                cut(link);
            links.clear();
        }
        if (losesAnswers)
            isHolding_ = false;
        // Held answers wait in the server's connection, unread.
        const bool holdsAnswers = isHolding_;
        const short answers = holdsAnswers ? 0 : POLLIN;
        std::vector<pollfd> watched{{.fd = listener_, .events = POLLIN, .revents = 0}};
        for (const Link& link : links) {
            watched.push_back({.fd = link.app, .events = POLLIN, .revents = 0});
            watched.push_back({.fd = link.server, .events = answers, .revents = 0});
        }
        if (poll(watched.data(), watched.size(), pollMilliseconds) <= 0)
            continue;

        std::vector<Link> open;
        for (std::size_t index = 0; index < links.size(); ++index) {
            const Link& link = links[index];
            bool isOpen = watched[1 + 2 * index].revents == 0 || pass(link.app, link.server);
            isOpen = isOpen && (holdsAnswers || watched[2 + 2 * index].revents == 0 || pass(link.server, link.app));
            if (isOpen)
                open.push_back(link);
            else
                cut(link);
        }
        links = std::move(open);

        if ((watched.front().revents & POLLIN) == 0)
            continue;
        const int app = accept(listener_, nullptr, nullptr);
        if (app < 0)
            continue;
        const sockaddr_in target = loopback(targetPort_);
        const int server = isPulled_ ? -1 : socket(AF_INET, SOCK_STREAM, 0);
        if (server >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
            boundSends(app);
            boundSends(server);
            links.push_back({.app = app, .server = server});
        } else {
            close(app);
            if (server >= 0)
                close(server);
        }
    }
    for (const Link& link : links)
        cut(link);
}

} // namespace fuvo
