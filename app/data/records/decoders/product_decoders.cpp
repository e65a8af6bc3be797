#include "app/data/records/decoders.h"
#include "app/data/records/product.h"

namespace fuvo {

static bool decode(JsonReader json, ProductModifier& modifier)
{
    json.read("name", modifier.name);
    json.read("price", modifier.price);
    json.read("tag", modifier.tag);
    json.read("is_active", modifier.is_active);
    return json.isRecord();
}

/// An order names a size by its position, so an entry that cannot be read keeps its place as an inactive size.
static std::vector<ProductModifier> decodeSizes(JsonReader json)
{
    std::vector<ProductModifier> sizes;
    for (const JsonReader entry : json.entries())
        sizes.push_back(entry.isRecord() ? entry.as<ProductModifier>() : ProductModifier{.is_active = false});
    return sizes;
}

static bool decode(JsonReader json, ProductRule& rule)
{
    json.read("minimum", rule.minimum);
    json.read("maximum", rule.maximum);
    json.read("category_object_id", rule.category_object_id);
    json.read("delivery_type", rule.delivery_type);
    json.read("minimum_item_count", rule.minimum_item_count);
    json.read("discount_type", rule.discount_type);
    json.read("discount_value", rule.discount_value);
    return json.isRecord();
}

static bool decode(JsonReader json, AvailabilityWindow& window)
{
    json.read("is_active", window.is_active);
    json.read("start", window.start);
    json.read("stop", window.stop);
    return json.isRecord();
}

static bool decode(JsonReader json, ProductMarkings& markings)
{
    json.read("cutlery_required", markings.cutlery_required);
    json.read("heating_required", markings.heating_required);
    return json.isRecord();
}

bool decode(JsonReader json, Product& product)
{
    json.read("objectId", product.objectId);
    json.read("name", product.name);
    json.read("description", product.description);
    json.read("price", product.price);
    json.read("originalPrice", product.originalPrice);
    json.read("status", product.status);
    json.read("stock", product.stock);
    json.read("storeObjectId", product.storeObjectId);
    json.read("categoryObjectId", product.categoryObjectId);
    json.read("tag", product.tag);
    json.read("promotionTag", product.promotionTag);
    json.read("isRecommended", product.isRecommended);
    json.read("options", product.options);
    product.modifiers = decodeSizes(json["modifiers"]);
    json.read("rule", product.rule);
    json.read("limitOfPurchase", product.limitOfPurchase);
    json.read("availabilityTimes", product.availabilityTimes);
    json.read("startDate", product.startDate);
    json.read("expirationDate", product.expirationDate);
    json.read("label", product.label);
    json.read("allergen", product.allergen);
    json.read("diets", product.diets);
    json.read("spiceLevel", product.spiceLevel);
    json.read("markings", product.markings);
    json.read("weight", product.weight);
    json["misc"].read("override_store_page", product.misc.override_store_page);
    json.read("imageUrlAdmin", product.imageUrlAdmin);
    json.read("imageSmallUrlAdmin", product.imageSmallUrlAdmin);
    json.read("logoUrlAdmin", product.logoUrlAdmin);
    return json.isRecord();
}

static bool decode(JsonReader json, CategoryRule& rule)
{
    json.read("time_restriction_is_active", rule.time_restriction_is_active);
    json.read("start_time", rule.start_time);
    json.read("end_time", rule.end_time);
    json.read("date_restriction_is_active", rule.date_restriction_is_active);
    json.read("start_date", rule.start_date);
    json.read("end_date", rule.end_date);
    return json.isRecord();
}

bool decode(JsonReader json, Category& category)
{
    json.read("objectId", category.objectId);
    json.read("name", category.name);
    json.read("description", category.description);
    json.read("storeObjectId", category.storeObjectId);
    json.read("rule", category.rule);
    return json.isRecord();
}

} // namespace fuvo
