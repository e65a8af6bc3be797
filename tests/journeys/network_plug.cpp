/*
 * Relays TCP connections between the app and a server on this machine, so that a journey can
 * break, hold or delay the traffic. The constructor listens on a free port and starts one thread,
 * which runs serve and is alone in touching the connections. Other threads steer it through flags
 * that it reads on each round and through the slow path and delay, which a mutex guards. The
 * destructor raises the ending flag, waits for the thread and only then closes the listener.
 */
#include "tests/journeys/network_plug.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace fuvo {
namespace {

// On quiet sockets this bounds how long a changed flag or a request that is due can go unnoticed.
constexpr int pollMilliseconds = 20;
/// The longest that a peer which reads nothing can hold the plug's thread, and with it the end of a journey.
constexpr timeval longestSend{.tv_sec = 2, .tv_usec = 0};
constexpr std::string_view thisMachine = "http://127.0.0.1:";

int portOf(const std::string& address)
{
    if (!address.starts_with(thisMachine))
        throw std::invalid_argument("not an address on this machine: " + address);
    // Reading stops at the first character that is no digit, so 1337/parse after the prefix gives
    // 1337.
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

/// Nothing once `from` has ended.
std::optional<std::string> receive(int from)
{
    std::array<char, 16384> buffer{};
    const ssize_t received = recv(from, buffer.data(), buffer.size(), 0);
    if (received <= 0)
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(received));
}

/// Answers false once `to` takes nothing more.
bool sendAll(int to, std::string_view bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error; otherwise SIGPIPE would end the whole test process.
        const ssize_t now = send(to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += static_cast<std::size_t>(now);
    }
    return true;
}

/// Answers false once `from` has ended or `to` takes nothing more.
bool pass(int from, int to)
{
    const std::optional<std::string> bytes = receive(from);
    return bytes && sendAll(to, *bytes);
}

/// A send that would wait for longer fails, and the link is cut.
void boundSends(int socket)
{
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &longestSend, sizeof longestSend);
}

} // namespace

/// The two ends of one connection that passes through the plug, and what the app sent that the plug holds.
struct NetworkPlug::Link {
    int app = -1;
    int server = -1;
    std::string held;
    std::chrono::steady_clock::time_point heldUntil;

    // A link is copied freely and has no destructor, so this must be called once for each
    // connection, when its last copy is dropped. A second call could close a descriptor that has
    // been given out again.
    void cut() const
    {
        close(app);
        close(server);
    }
};

// Applies to requests read from now on; an empty path ends the slowing.
void NetworkPlug::slow(std::string path, std::chrono::milliseconds delay)
{
    const std::scoped_lock lock{slowing_};
    slowPath_ = std::move(path);
    slowDelay_ = delay;
}

bool NetworkPlug::forward(Link& link)
{
    const std::optional<std::string> bytes = receive(link.app);
    if (!bytes)
        return false;
    // Once a link holds something, whatever follows is added behind it without a look at the path,
    // so the bytes keep their order. The deadline is set by the first held piece and later ones do
    // not extend it.
    if (link.held.empty()) {
        const std::scoped_lock lock{slowing_};
        if (slowPath_.empty() || bytes->find(slowPath_) == std::string::npos)
            return sendAll(link.server, *bytes);
        link.heldUntil = std::chrono::steady_clock::now() + slowDelay_;
    }
    link.held += *bytes;
    return true;
}

NetworkPlug::NetworkPlug(const std::string& address) : targetPort_(portOf(address))
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 asks the system for a free port, and getsockname below writes the chosen one back
    // into this structure.
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    auto* ownAddress = reinterpret_cast<sockaddr*>(&own);
    if (listener_ < 0 || bind(listener_, ownAddress, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, ownAddress, &size) != 0) {
        if (listener_ >= 0)
            close(listener_);
        throw std::runtime_error("the plug cannot listen");
    }

    // Only the port is exchanged: what follows it in the given address, such as a path, is kept.
    address_ = std::string{thisMachine} + std::to_string(ntohs(own.sin_port)) +
               address.substr(thisMachine.size() + std::to_string(targetPort_).size());
    // Started last, because the thread uses the listener and the target port at once.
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
        // Reading the flag also clears it, so losing answers cuts the present links just once,
        // whereas a pulled plug cuts them on every round until it is put back.
        const bool losesAnswers = isLosing_.exchange(false);
        if (isPulled_ || losesAnswers) {
            for (const Link& link : links)
                link.cut();
            links.clear();
        }
        // Holding ends here too, so that answers on the app's next connection get through.
        if (losesAnswers)
            isHolding_ = false;
        // Held answers wait in the server's connection, unread.
        const bool holdsAnswers = isHolding_;
        const short answers = holdsAnswers ? 0 : POLLIN;
        std::vector<pollfd> watched{{.fd = listener_, .events = POLLIN, .revents = 0}};
        // The listener is at index 0 and link i takes 1 + 2i for the app and 2 + 2i for the
        // server, so link 1 has 3 and 4. The loop below relies on this order.
        for (const Link& link : links) {
            watched.push_back({.fd = link.app, .events = POLLIN, .revents = 0});
            watched.push_back({.fd = link.server, .events = answers, .revents = 0});
        }
        const int ready = poll(watched.data(), watched.size(), pollMilliseconds);
        std::vector<Link> open;
        for (std::size_t index = 0; index < links.size(); ++index) {
            Link& link = links[index];
            bool isOpen = ready <= 0 || watched[1 + 2 * index].revents == 0 || forward(link);
            // poll reports errors and hang-ups even when no events are asked for, so holding has
            // to be checked here as well.
            isOpen = isOpen &&
                     (ready <= 0 || holdsAnswers || watched[2 + 2 * index].revents == 0 || pass(link.server, link.app));
            // Checked even when poll timed out, since a due request causes no event on a socket.
            // The exchange empties the store, so the bytes go out once.
            if (isOpen && !link.held.empty() && std::chrono::steady_clock::now() >= link.heldUntil)
                isOpen = sendAll(link.server, std::exchange(link.held, {}));
            if (isOpen)
                open.push_back(link);
            else
                link.cut();
        }
        links = std::move(open);

        // New connections are taken after the loop over the links, because they have no entries in
        // this round's watched list.
        if (ready <= 0 || (watched.front().revents & POLLIN) == 0)
            continue;
        const int app = accept(listener_, nullptr, nullptr);
        if (app < 0)
            continue;
        const sockaddr_in target = loopback(targetPort_);
        // While the plug is pulled, the connection is accepted and closed at once, so the app sees
        // it break instead of waiting in the queue.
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
        link.cut();
}

} // namespace fuvo
