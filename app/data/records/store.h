#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

struct OpeningDay {
    bool is_open = false;
    TimeOfDay open;
    TimeOfDay close;
};

struct OpeningHours : Week<OpeningDay> {
    bool is_active = false;
};

struct DeliveryZone {
    double distance = 0;                 ///< The zone's outer bound.
    std::optional<double> price;         ///< Absent: the store's own price holds in the zone.
    std::optional<double> minimum_order; ///< Likewise.
};

/// Delivery is free from this order value on. A threshold without a value is never active.
struct FreeDeliveryThreshold {
    bool is_active = false;
    double value = 0;
};

struct StoreDeliveryInformation {
    std::optional<double> price;         ///< Replaced on receipt by the price of the customer's zone.
    std::optional<double> minimum_order; ///< Likewise, when the zone has one.
    std::optional<double> distance;      ///< The delivery range.
    std::optional<GeoPoint> location;    ///< The delivery centre, when it is not the store itself.
    std::vector<DeliveryZone> zones;
    std::string description;
    FreeDeliveryThreshold free_from_order_value;
    std::optional<double> original_price; ///< The price before free delivery zeroed it.

    struct OwnTerms {
        std::optional<double> price;
        std::optional<double> minimum_order;
    };
    /// The store's own terms as received, kept once a zone's have replaced them, for when the customer moves.
    std::optional<OwnTerms> own;
};

struct StoreDeliveryTypes {
    bool delivery = false;
    bool collect = false;
    bool sitin = false;
    bool room = false;

    [[nodiscard]] bool offers(DeliveryType type) const
    {
        return std::array{delivery, collect, sitin, room}[static_cast<int>(type)];
    }

    bool operator==(const StoreDeliveryTypes&) const = default;
};

struct StoreCompletionTypes {
    bool asap = false;
    bool today = false;
    bool schedule = false;

    [[nodiscard]] bool offers(CompletionType type) const
    {
        return std::array{asap, today, schedule}[static_cast<int>(type)];
    }
};

struct StorePaymentMethods {
    bool online = false;
    bool card = false;
    bool cash = false;

    [[nodiscard]] bool offers(PaymentMethod method) const
    {
        return std::array{online, card, cash}[static_cast<int>(method)];
    }
};

struct StoreAddressInformation {
    std::string street;
    std::string building_number;
    std::string flat_number;
    std::string city;
    std::string phone_number;
    std::string email;
    std::string business_information;
};

struct WaitingTimeSettings {
    bool delivery_is_active = false;
    std::chrono::seconds delivery_offset{0};
    bool collect_is_active = false;
    std::chrono::seconds collect_offset{0};
};

struct StoreMisc {
    std::string regulation_object_id;
    std::string stock_source; ///< The id of another store whose products this one shows.
    WaitingTimeSettings waiting_time;
    std::string description;
    std::string facebook_url;
    std::string web_url;
    std::string override_store_page; ///< A web address that opens in place of the store page.
};

struct StoreFeatures {
    bool zero_waste = false;
};

/// A restaurant or shop. Held by StorePtr, so that the cache, the services and the screens see each other's changes.
struct Store {
    std::string objectId;
    std::string name;
    std::string storeType;
    std::vector<std::string> category; ///< Cuisine tags.
    std::optional<GeoPoint> location;
    std::string userObjectId; ///< The owner.
    bool isActive = false;    ///< The platform's switch: a store switched off takes no orders.
    std::string availabilityTag;
    std::vector<std::string> preference;
    std::string searchTag;
    bool isOpen = false; ///< The owner's switch; the opening hours apply as well.
    bool isVerified = false;
    std::optional<OpeningHours> openingHours;
    StoreDeliveryTypes deliveryType;
    StoreCompletionTypes completionType;
    StorePaymentMethods paymentMethod;
    StoreDeliveryInformation deliveryInformation;
    StoreAddressInformation addressInformation;
    StoreMisc misc;
    StoreFeatures features;
    std::string currency;
    std::optional<std::chrono::seconds> deliveryWaitingTime;
    std::optional<std::chrono::seconds> collectWaitingTime;
    bool highTraffic = false;
    File logoUrlAdmin;
    File logoSmallUrlAdmin;
    File imageUrlAdmin;
    File imageSmallUrlAdmin;

    // Added by the app.
    std::optional<double> distance;          ///< From the customer to the store.
    std::optional<double> delivery_distance; ///< From the customer to the delivery centre.
    std::string label;

    /// The platform's switch and the owner's together, which the opening hours are asked with.
    [[nodiscard]] bool isSwitchedOn() const { return isActive && isOpen; }
};

using StorePtr = std::shared_ptr<Store>;
using StoreList = std::vector<StorePtr>;

/// One of the kinds of store that the app knows.
struct StoreTypeEntry {
    std::string name;
    std::string imageFileName;
    std::string storeType;
    std::string objectId;
    std::string tag;
};

/// A paragraph of a store's regulations.
struct RegulationEntry {
    std::string text;
};

} // namespace fuvo
