#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/http.h"
#include "platform/services/wall_clock.h"

namespace fuvo {

/// The backend and the outside services in a few tables, with the local backend's demo town. It answers at once and
/// always alike, keeps what customers do, and checks neither prices nor stock.
class StandInBackend {
public:
    explicit StandInBackend(const platform::WallClock& clock);

    [[nodiscard]] platform::HttpResponse answer(const platform::HttpRequest& request);

    /// Orders that a store has received: those for cash, and online ones once they are paid.
    [[nodiscard]] int receivedOrders() const;

    /// Pays the order of a payment page, and answers whether there was one to pay.
    bool pay(const std::string& pageAddress);
    [[nodiscard]] static bool isPaymentPage(const std::string& address);

    /// Plays the stores: each order in progress gets a message and its next status.
    void advanceOrders();

    nlohmann::json remoteConfig;
    std::string onlyStore;        ///< When set, the town has no other.
    std::string nextOrderRefusal; ///< The name with which the next order is refused.

private:
    using Json = nlohmann::json;

    [[nodiscard]] Json route(const std::string& method, const std::string& path, const Json& data);
    [[nodiscard]] Json logIn(const Json& data);
    [[nodiscard]] Json call(const std::string& function, const Json& data);
    [[nodiscard]] Json callAsCustomer(const std::string& function, const Json& data);
    [[nodiscard]] Json placeOrder(const Json& request);
    [[nodiscard]] Json comingHours() const;
    [[nodiscard]] Json query(const std::string& className, const Json& where);
    [[nodiscard]] Json& own(const std::string& className, const std::string& objectId);
    Json& create(const std::string& className, Json fields);
    Json& createUser(const std::string& username, bool isTemporary);
    [[nodiscard]] long long now() const;

    const platform::WallClock& clock_;
    std::map<std::string, std::vector<Json>> records_; ///< What customers have made, by class, oldest first.
    std::string caller_;                               ///< The user of the request that is being answered.
    int lastId_ = 0;
};

} // namespace fuvo
