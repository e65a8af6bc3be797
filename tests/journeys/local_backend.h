#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "platform/host/headless_host.h"
#include "platform/testing/scratch_directory.h"

namespace fuvo {

/// The running backend in $FUVO_BACKEND_DIR (build/backend by default) as its operator sees it, with the master key.
/// Every call waits for its answer, while the app's time stands still, and throws on a failure. Other journeys use the
/// same backend at the same time: change only records that are this journey's own.
class LocalBackend {
public:
    enum class Instance {
        shared,
        /// Started afresh beside the shared one and stopped again, which takes seconds. It is for the journey that
        /// changes what every customer sees; two such journeys cannot run at once.
        own,
        /// Like `own`, and beside it, with its stores' clocks in a zone where the day has just passed noon, so that
        /// the rest of the day offers times for an order planned for today, whatever the hour.
        ownAtNoon,
        /// Like `own`, and beside both, for the journey that changes a store's menu under a customer's basket.
        ownMenu,
        /// Like `ownMenu`, and beside it, for the journey that sells a dish out under a customer's basket.
        ownStock,
    };

    explicit LocalBackend(Instance instance = Instance::shared);

    [[nodiscard]] const Config& settings() const { return settings_; }

    /// The records of a class that meet a Parse `where`, newest first.
    [[nodiscard]] nlohmann::json find(const std::string& className, const nlohmann::json& where);
    [[nodiscard]] nlohmann::json get(const std::string& className, const std::string& objectId);

    /// Answers the new record's id.
    std::string create(const std::string& className, const nlohmann::json& fields);
    void update(const std::string& className, const std::string& objectId, const nlohmann::json& fields);

    /// Any call of the REST API, by its path under the API's address.
    nlohmann::json call(const std::string& method, const std::string& path, const nlohmann::json& body = {});

    /// The mails that the backend has sent to an address.
    [[nodiscard]] std::vector<std::string> mailsTo(const std::string& address) const;

    /// Plays the store: `order(code, {"accept"})`, `order(code, {"message", "Już jedziemy"})`.
    void order(const std::string& code, const std::vector<std::string>& action);

private:
    /// The server's state directory, and its process when that is this journey's own.
    class Server {
    public:
        explicit Server(Instance instance);
        ~Server();
        Server(const Server&) = delete;
        Server& operator=(const Server&) = delete;

        [[nodiscard]] std::string file(const std::string& name) const;

        /// Runs scripts/backend on it.
        bool run(const std::vector<std::string>& command) const;

    private:
        bool isOwn_;
        std::string directory_;
        std::string zone_; ///< Of the stores' clocks; the backend's own when empty.
    };

    Server server_;
    Config settings_;
    std::string masterKey_;
    platform::ScratchDirectory directory_;
    platform::HeadlessHost client_;
};

} // namespace fuvo
