/*
 * Fills promo code records from JSON field by field through JsonReader::read, which picks the
 * decode overload by the member's type. An absent or unreadable field leaves its member as it was.
 * The result tells whether the JSON was a record at all, not which fields it had.
 */
#include "app/data/records/decoders.h"
#include "app/data/records/promo_code.h"

namespace fuvo {

bool decode(JsonReader json, PromoCodeDefinition& definition)
{
    json.read("objectId", definition.objectId);
    json.read("name", definition.name);
    json.read("tag", definition.tag);
    json.read("code", definition.code);
    json.read("description", definition.description);
    json.read("minimumOrderValue", definition.minimumOrderValue);
    json.read("expirationDate", definition.expirationDate);
    // A wire name that is not known keeps the current value.
    json.read("targetType", definition.targetType);
    json.read("target", definition.target);
    json.read("deliveryType", definition.deliveryType);
    json.read("discountTarget", definition.discountTarget);
    json.read("discountType", definition.discountType);
    json.read("value", definition.value);
    return json.isRecord();
}

bool decode(JsonReader json, PromoCodeRedeemed& code)
{
    json.read("objectId", code.objectId);
    json.read("stock", code.stock);
    json.read("expirationDate", code.expirationDate);
    json.read("parent", code.parent);
    return json.isRecord();
}

} // namespace fuvo
