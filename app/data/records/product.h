#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

/// The values of a product's `tag` that the app tells apart. The backend may send others.
namespace product_tags {
inline constexpr std::string_view product = "product";
inline constexpr std::string_view promotion = "promotion";
inline constexpr std::string_view freeDelivery = "free_delivery";
inline constexpr std::string_view option = "option";
inline constexpr std::string_view variant = "variant";
} // namespace product_tags

/// A size of a product. On an option it holds only the option's price for the size with that tag.
struct ProductModifier {
    std::string name;
    std::optional<double> price;
    std::string tag;
    bool is_active = true;
};

struct ProductRule {
    // On an option group.
    int minimum = 0;
    std::optional<int> maximum; ///< When absent, the group's `limitOfPurchase` applies.

    // On a promotion.
    std::string category_object_id;
    DeliveryScope delivery_type = DeliveryScope::none;
    int minimum_item_count = 0;
    DiscountType discount_type = DiscountType::none;
    double discount_value = 0;

    bool operator==(const ProductRule&) const = default;
};

struct AvailabilityWindow {
    bool is_active = false;
    TimeOfDay start;
    TimeOfDay stop;
};

using AvailabilityTimes = Week<AvailabilityWindow>;

struct ProductMarkings {
    bool cutlery_required = false;
    bool heating_required = false;
};

struct ProductMisc {
    std::string override_store_page; ///< A web address that its tile opens in place of the store page.
};

/// A dish or article; also an option group, an option or a promotion, as `tag` and `categoryObjectId` say.
struct Product {
    static constexpr int unlimitedStock = -1;

    std::string objectId;
    std::string name;
    std::string description;
    std::optional<double> price;
    std::optional<double> originalPrice;
    int status = 0; ///< Anything but 0 is temporarily unavailable.
    int stock = unlimitedStock;
    std::string storeObjectId;
    std::string categoryObjectId; ///< A Category's id or a special group, such as "zero_waste".
    std::string tag;
    std::string promotionTag;
    bool isRecommended = false;
    std::vector<std::string> options; ///< The ids of its option groups; on a group, of its options.
    std::vector<ProductModifier> modifiers;
    ProductRule rule;
    std::optional<int> limitOfPurchase;
    std::optional<AvailabilityTimes> availabilityTimes; ///< Without one it is always available.
    std::optional<Timestamp> startDate;                 ///< Without one it has not started.
    std::optional<Timestamp> expirationDate;            ///< When it ends. Without one it has no end.
    std::string label;
    std::vector<std::string> allergen;
    std::vector<std::string> diets;
    int spiceLevel = 0;
    ProductMarkings markings;
    double weight = 0; ///< Grams.
    ProductMisc misc;
    File imageUrlAdmin;
    File imageSmallUrlAdmin;
    File logoUrlAdmin;

    // Added by the app.
    std::string store_name;

    /// The picture for rows and tiles.
    [[nodiscard]] const File& smallImage() const { return imageSmallUrlAdmin ? imageSmallUrlAdmin : logoUrlAdmin; }
};

using ProductPtr = std::shared_ptr<Product>;
using ProductList = std::vector<ProductPtr>;

/// When a menu category is shown. Only the hours of the two times count.
struct CategoryRule {
    bool time_restriction_is_active = false;
    TimeOfDay start_time;
    TimeOfDay end_time;
    bool date_restriction_is_active = false;
    Timestamp start_date{};
    Timestamp end_date{};
};

/// A category of a store's menu.
struct Category {
    std::string objectId;
    std::string name;
    std::string description;
    std::string storeObjectId;
    CategoryRule rule;
};

using CategoryList = std::vector<Category>;

} // namespace fuvo
