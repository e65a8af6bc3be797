#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace fuvo {

/// Stands between the app and a server on this machine as the phone's connection does: it passes the bytes both ways
/// until it is pulled, and then refuses every connection until it is put back. It serves on a thread of its own, so
/// that the backend answers while the app's time runs.
class NetworkPlug {
public:
    /// `address` is an http address on this machine, such as the backend's.
    explicit NetworkPlug(const std::string& address);
    ~NetworkPlug();
    NetworkPlug(const NetworkPlug&) = delete;
    NetworkPlug& operator=(const NetworkPlug&) = delete;

    /// The same address, through the plug.
    [[nodiscard]] const std::string& address() const { return address_; }

    /// Ends the connections that are open and refuses new ones.
    void pull() { isPulled_ = true; }
    /// Lets everything through again.
    void putBack()
    {
        isHolding_ = false;
        isPulled_ = false;
    }
    /// Passes on what the app sends and keeps back what the server answers, so that pulling the plug then loses
    /// answers that the app never had.
    void holdAnswers() { isHolding_ = true; }
    /// Ends the connections that are open, with the answers held on them, and lets everything through again, so that
    /// the app's next request gets its answer.
    void loseHeldAnswers() { isLosing_ = true; }

    /// Holds each request that names `path` for `delay` before passing it on, with whatever follows it on its
    /// connection, as a slow network holds a large answer. An empty path holds nothing.
    void slow(std::string path, std::chrono::milliseconds delay);

private:
    struct Link;

    void serve();
    /// Passes what the app sent, or holds it. Answers false once the app has ended or the server takes nothing more.
    bool forward(Link& link);

    int targetPort_ = 0;
    int listener_ = -1;
    std::string address_;
    std::atomic<bool> isPulled_ = false;
    std::atomic<bool> isHolding_ = false;
    std::atomic<bool> isLosing_ = false;
    std::atomic<bool> isEnding_ = false;
    std::mutex slowing_;
    std::string slowPath_;
    std::chrono::milliseconds slowDelay_{0};
    std::thread server_;
};

} // namespace fuvo
