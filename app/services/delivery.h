#pragma once

#include <chrono>
#include <optional>

#include "app/data/records/store.h"
#include "app/misc/collaborators.h"

namespace fuvo {

struct OrderForm;

enum class DeliveryStatus { error, not_available, address_missing, too_far, ok };

/// Whether a store delivers to the customer, for how much and how fast.
class Delivery {
public:
    struct Terms {
        std::optional<double> price;
        std::optional<double> minimum_order;

        bool operator==(const Terms&) const = default;
    };

    explicit Delivery(const TempData& tempData) : tempData_(tempData) {}

    /// `error` for no store.
    [[nodiscard]] DeliveryStatus getStatus(const StorePtr& store) const;

    /// The terms of the nearest zone that reaches the customer, else the store's own; the store's own also stand for
    /// what that zone leaves out, so that the price shown is the one that the backend charges. Sorts the store's zones.
    [[nodiscard]] static Terms getDeliveryPrice(Store& store);

    /// Measures the store from the customer and gives it the terms of the customer's zone, from the store's own terms
    /// as received, so that it can follow the customer to another address. A store without a location is left alone.
    static void placeCustomer(Store& store, GeoPoint customer);

    [[nodiscard]] static std::chrono::seconds changeDistanceToDuration(double kilometres);

    /// The form's own duration, else that of the way between the points, else twenty minutes.
    [[nodiscard]] static std::chrono::seconds
    getDeliveryDuration(const OrderForm* form, std::optional<GeoPoint> from = {}, std::optional<GeoPoint> to = {});

private:
    const TempData& tempData_;
};

} // namespace fuvo
