/*
 * Answers the app's requests from memory, so that tests can order without a server. answer sorts
 * requests by address, notes the caller's session token and hands the rest to route, which leads
 * to queries, single records or functions. Records come from two places: town() holds the shared
 * ones, and records_ those made for customers, each marked with its owner. own, query and create
 * read caller_, so it has to be set before them. Refusals travel up as exceptions, and answer
 * makes responses of them.
 */
#include "tests/faults/stand_in_backend.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include "platform/core/encoding.h"
#include "platform/testing/test_platform.h"

namespace fuvo {
namespace {

using Json = nlohmann::json;

constexpr std::string_view paymentPage = "https://payments.example.com/pay/";
constexpr int completed = 3;
// Lies above completed, so advanceOrders passes unpaid orders by.
constexpr int awaitingPayment = 100;
constexpr int notFound = 101;
constexpr int scriptFailed = 141;
constexpr int nameTaken = 202;
constexpr int deadSession = 209;
constexpr std::size_t longestOrderList = 8;
constexpr int hour = 3600;

struct Refused {
    int code;
    std::string error;
};

struct Town {
    Json config;
    std::map<std::string, std::vector<Json>> records;
};

// Returns null if nothing matches. The pointer leads into the vector and lasts until that changes.
// Each record must have an objectId, as reading a missing key of a const object is undefined.
const Json* findById(const std::vector<Json>& records, const std::string& objectId)
{
    const auto found =
        std::ranges::find_if(records, [&](const Json& record) { return record["objectId"] == objectId; });
    return found == records.end() ? nullptr : &*found;
}

// Loaded on the first call and shared by all backends in the process. It is const, so no test can
// alter it for the next; remoteConfig, which tests do change, is a copy in each backend.
const Town& town()
{
    static const Town loaded = [] {
        Json demo = Json::parse(std::ifstream{FUVO_DEMO_TOWN});
        Town read{.config = demo["config"]};
        for (Json& entry : demo["records"])
            read.records[entry[0]].push_back(std::move(entry[1]));
        // Products only refer to their availability times, so the full record takes the
        // reference's place here. It must be among the demo's records.
        for (Json& product : read.records["Product"]) {
            if (const auto times = product.find("availabilityTimes"); times != product.end())
                *times = *findById(read.records["AvailabilityTimes"], times->at("objectId"));
        }
        return read;
    }();
    return loaded;
}

// An unknown id becomes a refusal, but an unknown class makes at throw out_of_range, which answer
// does not catch.
const Json& inTown(const std::string& className, const std::string& objectId)
{
    const Json* record = findById(town().records.at(className), objectId);
    return record ? *record : throw Refused{notFound, "Object not found."};
}

bool holds(const Json& value, const std::string& operation, const Json& operand)
{
    if (operation == "$in") {
        const auto isListed = [&](const Json& entry) { return std::ranges::count(operand, entry) > 0; };
        return value.is_array() ? std::ranges::any_of(value, isListed) : isListed(value);
    }
    if (operation == "$ne")
        return value != operand;
    // A missing field arrives as null, which the library sorts before numbers and strings, so
    // against those it passes $lt and fails $gt.
    if (operation == "$lt")
        return value < operand;
    if (operation == "$gt")
        return value > operand;
    // Other operators count as met, so a query that uses one returns more records rather than
    // none.
    return true;
}

// Every condition must hold, so an empty set of them matches any record. A plain value asks for
// equality, while an object is read as operators: {"$gt": 5, "$lt": 9} takes the whole numbers 6
// to 8.
bool matches(const Json& record, const Json& where)
{
    static const Json absent;
    for (auto condition = where.begin(); condition != where.end(); ++condition) {
        const auto field = record.find(condition.key());
        const Json& value = field == record.end() ? absent : *field;
        if (!condition->is_object() && value != *condition)
            return false;
        for (auto part = condition->begin(); condition->is_object() && part != condition->end(); ++part) {
            if (!holds(value, part.key(), *part))
                return false;
        }
    }
    return true;
}

std::string parameterOf(const std::string& url, const std::string& name)
{
    const auto start = url.find(name + "=");
    if (start == url.npos)
        return {};
    // Cuts at the next & before decoding, since an encoded one belongs to the value. If no
    // parameter follows, find gives npos and substr keeps the rest.
    const std::string rest = url.substr(start + name.size() + 1);
    return platform::percentDecode(rest.substr(0, rest.find('&')));
}

/// "Rynek" has several answers, "Polna" one without a postcode, "Nieznana" none, and everything else is Długa 5.
Json searchAddress(const std::string& text)
{
    Json features = Json::array();
    const auto add = [&](const char* street, const char* postcode) {
        const Json properties{{"city", "Kraków"}, {"street", street}, {"housenumber", "5"}, {"postcode", postcode},
                              {"lat", 50.0672},   {"lon", 19.9385},   {"formatted", street}};
        features.push_back({{"properties", properties}});
    };
    if (text.starts_with("Rynek")) {
        add("Rynek Główny", "31-042");
        add("Rynek Podgórski", "30-533");
    } else if (text.starts_with("Polna")) {
        add("Polna", "");
    } else if (!text.starts_with("Nieznana")) {
        add("Długa", "31-147");
    }
    return {{"features", features}};
}

} // namespace

StandInBackend::StandInBackend(const platform::WallClock& clock) : remoteConfig(town().config), clock_(clock) {}

platform::HttpResponse StandInBackend::answer(const platform::HttpRequest& request)
{
    const std::string& url = request.url;
    if (url.ends_with(".png"))
        return {.status = 200, .body = platform::pngBytes(60, 40, {1, 0.5, 0})};
    if (url.find("/geocode/") != url.npos)
        return {.status = 200, .body = searchAddress(parameterOf(url, "text")).dump()};

    constexpr std::string_view mount = "/parse/";
    if (url.find(mount) == url.npos)
        return {.status = 404};
    const std::string path = url.substr(0, url.find('?')).substr(url.find(mount) + mount.size());
    const std::string data = request.method == "GET" ? parameterOf(url, "where") : request.body;
    const auto token = request.headers.find("X-Parse-Session-Token");
    caller_ = token == request.headers.end() ? "" : token->second;
    try {
        return {.status = 200, .body = route(request.method, path, Json::parse(data.empty() ? "{}" : data)).dump()};
    } catch (const Refused& refusal) {
        return {.status = 400, .body = Json{{"code", refusal.code}, {"error", refusal.error}}.dump()};
    }
}

Json StandInBackend::route(const std::string& method, const std::string& path, const Json& data)
{
    if (path == "config")
        return {{"params", remoteConfig}};
    if (path == "login")
        return logIn(data);
    // The path classes/Order/id7 gives Order/id7 here, then Order and id7 below. For functions,
    // what follows the slash is the function's name.
    const std::string name = path.substr(path.find('/') + 1);
    if (path.starts_with("functions/"))
        return {{"result", call(name, data)}};
    if (!path.starts_with("classes/"))
        return Json::object();

    const auto slash = name.find('/');
    if (slash == name.npos)
        return method == "GET" ? Json{{"results", query(name, data)}} : create(name, data);
    const std::string className = name.substr(0, slash);
    const std::string objectId = name.substr(slash + 1);
    // Records of the town are only read: a PUT on one gets it back unchanged.
    if (town().records.contains(className))
        return inTown(className, objectId);
    Json& record = own(className, objectId);
    if (method == "PUT")
        record.update(data);
    return record;
}

/// Any mail address has an account, and anything else has none.
Json StandInBackend::logIn(const Json& data)
{
    const std::string username = data["username"];
    if (username.find('@') == username.npos)
        throw Refused{notFound, "Invalid username/password."};
    for (const Json& user : records_["_User"]) {
        if (user["username"] == username)
            return user;
    }
    return createUser(username, false);
}

Json StandInBackend::call(const std::string& function, const Json& data)
{
    if (function == "registerUser") {
        if (std::ranges::any_of(records_["_User"], [&](Json& user) { return user["username"] == data["username"]; }))
            throw Refused{nameTaken, "Account already exists for this username."};
        createUser(data["username"], true);
        return {{"status", 200}};
    }
    if (!findById(records_["_User"], caller_))
        throw Refused{deadSession, "Invalid session token"};
    return callAsCustomer(function, data);
}

Json StandInBackend::callAsCustomer(const std::string& function, const Json& data)
{
    const Json done{{"status", 200}};
    if (function == "order")
        return placeOrder(data);
    // pay looks for an order whose objectId ends the address, so crc has to be that id.
    if (function == "getPaymentUrl")
        return {{"status", 200}, {"message", std::string{paymentPage} + data["crc"].get<std::string>()}};
    if (function == "addLoayltyCardForUser")
        return create("LoyaltyCardUser", {{"target", data["target"]}, {"points", 50}});
    if (function == "getAvailableDeliveryTimesForScheduledOrder")
        return comingHours();
    if (function == "getAvailableDeliveryDaysForScheduledOrder") {
        const Json times = comingHours();
        return Json::array(
            {{{"name", "dziś"}, {"completion_time", times[0]}, {"object_id", data["object_id"]}, {"times", times}}});
    }

    if (function.starts_with("setUser")) {
        own("_User", caller_).update(data);
    } else if (function == "deleteOrder") {
        // A copy, because erase compares with it while moving the vector's elements, and a
        // reference could change under it. Ids are unique, so just this order goes.
        const Json order = own("Order", data["orderObjectId"]);
        if (order["status"] != awaitingPayment)
            throw Refused{scriptFailed, "order_not_awaiting_payment"};
        std::erase(records_["Order"], order);
    } else if (function == "sendMessageToOrder") {
        own("Order", data["orderObjectId"])["messageFromCustomer"].push_back(data["messageFromCustomer"]);
    } else if (function == "redeemPromoCode") {
        const Json* code = findById(town().records.at("PromoCode"), "code-" + data["code"].get<std::string>());
        if (!code)
            throw Refused{scriptFailed, "not_found"};
        create("PromoCodeRedeemed", {{"parent", *code}, {"stock", 1}, {"expirationDate", code->at("expirationDate")}});
    } else if (function == "redeemReward") {
        const Json& reward = inTown("Reward", data["reward_object_id"]);
        create("RewardRedeemed", {{"reward", reward},
                                  {"state", "redeemed"},
                                  {"code", "A1B2C3"},
                                  {"image", reward["imagePhotoLarge"]},
                                  {"expirationDate", reward["expirationDate"]}});
    } else if (function == "useReward") {
        own("RewardRedeemed", data["reward_object_id"])["state"] = "used";
    }
    // Functions not named above end up with this answer too.
    return done;
}

Json StandInBackend::placeOrder(const Json& request)
{
    // Used up before the throw, so one refusal hits one order, and nothing has been stored yet.
    if (!nextOrderRefusal.empty())
        throw Refused{scriptFailed, std::exchange(nextOrderRefusal, {})};

    Json fields = request;
    double value = 0;
    // Prices come from the town, not the request: two at 20 and one at 15.5 make 55.5. An unknown
    // product refuses the whole order.
    for (const Json& row : request["itemObjectId"]) {
        Json line = inTown("Product", row.value("objectId", ""));
        line["quantity"] = row["quantity"];
        value += line.value("price", 0.0) * line.value("quantity", 1);
        fields["products"].push_back(std::move(line));
    }
    const Json& store = inTown("Store", request["storeObjectId"]);
    // Written over the request's own fields of the same names. Cash orders start at 0 and can
    // advance, while online ones wait at 100 until pay finds them.
    fields.update({{"status", request["onlinePayment"] == true ? awaitingPayment : 0},
                   {"store", store},
                   {"storeInfo", {{"name", store["name"]}}},
                   {"orderValue", value},
                   {"deliveryPrice", 0},
                   {"paymentStatus", 0}});
    const Json& order = create("Order", std::move(fields));
    return {{"objectId", order["objectId"]}, {"orderId", order["orderId"]}, {"status", order["status"]}};
}

Json StandInBackend::comingHours() const
{
    // The division drops the minutes: at 10:25 the choices are 12:00, 13:00 and 14:00, so the
    // first is between one and two hours away. This needs a clock that counts in seconds.
    const long long thisHour = now() / hour * hour;
    return {thisHour + 2 * hour, thisHour + 3 * hour, thisHour + 4 * hour};
}

Json StandInBackend::query(const std::string& className, const Json& where)
{
    Json condition = where;
    Json results = Json::array();
    if (const auto shared = town().records.find(className); shared != town().records.end()) {
        if (className == "Store" && condition.value("availabilityTag", "") == "home")
            condition.erase("availabilityTag");
        if (className == "Store" && !onlyStore.empty())
            condition["objectId"] = onlyStore;
        for (const Json& record : shared->second) {
            if (matches(record, condition))
                results.push_back(record);
        }
        return results;
    }
    // Customers see just their own records, newest first because create appends, and at most
    // eight: of ten orders the two oldest are left out.
    condition["userObjectId"] = caller_;
    for (const Json& record : records_[className] | std::views::reverse) {
        if (matches(record, condition) && results.size() < longestOrderList)
            results.push_back(record);
    }
    return results;
}

// A record of another customer is answered like a missing one. The reference holds until the next
// create in the same class, which may move the vector.
Json& StandInBackend::own(const std::string& className, const std::string& objectId)
{
    for (Json& record : records_[className]) {
        if (record["objectId"] == objectId && record["userObjectId"] == caller_)
            return record;
    }
    throw Refused{notFound, "Object not found."};
}

// One counter serves all classes, so no id comes twice in a backend. The four fields replace any
// of the same names that were passed in.
Json& StandInBackend::create(const std::string& className, Json fields)
{
    fields.update({{"objectId", "id" + std::to_string(++lastId_)},
                   {"userObjectId", caller_},
                   {"isActive", true},
                   {"createdAt", "2024-06-12T10:00:00.000Z"}});
    return records_[className].emplace_back(std::move(fields));
}

Json& StandInBackend::createUser(const std::string& username, bool isTemporary)
{
    Json& user = create(
        "_User",
        {{"username", username}, {"email", username}, {"whatType", "customer"}, {"temporaryUsername", isTemporary}});
    // The token is the user's own id, so caller_ in later requests equals the userObjectId that
    // own and query compare. create has stamped whoever was calling, which is replaced here.
    const Json objectId = user["objectId"];
    user.update({{"sessionToken", objectId}, {"userObjectId", objectId}});
    return user;
}

long long StandInBackend::now() const
{
    return clock_.now().time_since_epoch().count();
}

int StandInBackend::receivedOrders() const
{
    const auto orders = records_.find("Order");
    const auto isReceived = [](const Json& order) { return order["status"] != awaitingPayment; };
    return orders == records_.end() ? 0 : static_cast<int>(std::ranges::count_if(orders->second, isReceived));
}

bool StandInBackend::isPaymentPage(const std::string& address)
{
    return address.starts_with(paymentPage);
}

// A paid order goes to 0, where cash orders start, and counts as received from then on. Paying
// twice finds nothing awaiting payment and returns false.
bool StandInBackend::pay(const std::string& pageAddress)
{
    for (Json& order : records_["Order"]) {
        if (order["status"] == awaitingPayment &&
            pageAddress == std::string{paymentPage} + order["objectId"].get<std::string>()) {
            order.update({{"status", 0}, {"paymentStatus", 1}});
            return true;
        }
    }
    return false;
}

void StandInBackend::advanceOrders()
{
    // Each call moves an order one step, from 0 to 1, 2 and 3, with one message per step; at 3 it
    // stays.
    for (Json& order : records_["Order"]) {
        if (const int status = order["status"]; status < completed) {
            order["status"] = status + 1;
            order["messageFromStore"].push_back(
                {{"message", "Pracujemy nad tym."}, {"tag", "message"}, {"time", now()}, {"seen", false}});
        }
    }
}

} // namespace fuvo
