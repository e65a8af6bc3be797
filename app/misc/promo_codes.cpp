/*
 * Keeps a list of redeemed codes in memory and in a local file, and works out which of them fit an
 * order and what they take off. The list starts from the file, is replaced by answers from the
 * backend through set, and shrinks through use. The queries work on copies, so filtering never
 * alters what is stored. The static functions need no stored code and also serve the two lookups
 * by id.
 */
#include "app/misc/promo_codes.h"

#include <algorithm>

#include "app/data/local_files.h"
#include "app/data/requests/loyalty.h"
#include "app/misc/text_forms.h"
#include "app_framework/data/api.h"

namespace fuvo {
namespace {

bool belongsTo(const PromoCodeDefinition& code, std::string_view storeObjectId)
{
    return code.targetType == PromoCodeTarget::store && code.target == storeObjectId;
}

/// Only a store's own code is tied to a delivery type, and one that discounts delivery is no use without it.
bool suits(const PromoCodeDefinition& code, std::string_view storeObjectId, std::optional<DeliveryType> type)
{
    // A code for all stores passes here whatever its delivery scope or discount target.
    if (code.targetType == PromoCodeTarget::all)
        return true;
    // While no delivery type is chosen, a store's code must cover all of them and discount the
    // order itself. With collection chosen, a code that discounts delivery is refused even if its
    // scope covers collection.
    const bool coversType = type ? covers(code.deliveryType, *type) : code.deliveryType == DeliveryScope::all;
    return belongsTo(code, storeObjectId) && coversType &&
           (type == DeliveryType::delivery || code.discountTarget == DiscountTarget::order);
}

double discount(const PromoCodeDefinition& code, DiscountTarget target, double base)
{
    if (code.discountTarget != target || code.discountType == DiscountType::none)
        return 0;
    // A percentage is kept as a fraction: 0.25 of 80 gives 20. A fixed value of 15 gives 15 even
    // on a base of 10.
    return code.discountType == DiscountType::percent ? base * code.value : code.value;
}

std::string deliveryTypeLine(DeliveryScope scope)
{
    if (scope == DeliveryScope::delivery)
        return "tylko w dostawie\n";
    return scope == DeliveryScope::collect ? "tylko przy odbiorze osobistym\n" : "";
}

} // namespace

PromoCodes::PromoCodes(app_framework::JsonFiles& files, app_framework::Api& api, const platform::WallClock& clock)
    : files_(files), api_(api), clock_(clock), codes_(loadPromoCodes(files))
{
}

void PromoCodes::set(PromoCodeList codes)
{
    codes_ = std::move(codes);
    savePromoCodes(files_, codes_);
}

void PromoCodes::refresh(bool force)
{
    if (force || !codes_.empty())
        load(answers_);
}

void PromoCodes::load(platform::Owner owner, LoadCallbacks callbacks)
{
    const auto report = owner.guard(std::move(callbacks.onSuccess));
    // Requests are numbered so that a late answer cannot overwrite a newer one. If request 2
    // answers before request 1, lastAnswered_ is 2 and the codes of request 1 are not stored,
    // though its caller still gets them.
    const auto keep = [this, report, request = ++lastRequest_](const PromoCodeList& codes) {
        if (request > lastAnswered_) {
            lastAnswered_ = request;
            set(codes);
        }
        report(codes);
    };
    const auto fail = owner.guard(std::move(callbacks.onError));
    const auto abandon = owner.guard(std::move(callbacks.onAbandoned));
    // The request belongs to answers_ and not to the caller's owner, which guards only the
    // caller's callbacks. That is why the codes are stored even after the caller has gone.
    api_.get(requests::getPromoCodes, answers_,
             {.onSuccess = keep, .onError = [fail] { fail(); }, .onAbandoned = [abandon] { abandon(); }});
}

void PromoCodes::use(std::string_view objectId)
{
    // The search runs from the back, so among entries with the same id the last one loses a use. A
    // stock of 2 becomes 1 and stays, while a stock of 1 becomes 0 and the entry is erased. The
    // base of a reverse iterator points one past its element, hence std::prev.
    const auto code = std::ranges::find(codes_.rbegin(), codes_.rend(), objectId, &PromoCodeRedeemed::objectId);
    if (code != codes_.rend() && --code->stock <= 0)
        codes_.erase(std::prev(code.base()));
    savePromoCodes(files_, codes_);
}

PromoCodeList PromoCodes::getAvailable(std::string_view storeObjectId, double orderValue,
                                       std::optional<DeliveryType> deliveryType) const
{
    PromoCodeList codes = unexpiredCodes();
    std::erase_if(codes, [&](const PromoCodeRedeemed& code) {
        return orderValue < code.parent.minimumOrderValue || !suits(code.parent, storeObjectId, deliveryType);
    });
    return codes;
}

PromoCodeList PromoCodes::getUnavailable(std::string_view storeObjectId, double orderValue,
                                         std::optional<DeliveryType>) const
{
    PromoCodeList codes = unexpiredCodes();
    std::erase_if(codes, [&](const PromoCodeRedeemed& code) {
        // The limit mirrors the one in getAvailable: with a minimum of 50, an order of 50 may use
        // the code and one of 49.99 lists it here.
        return orderValue >= code.parent.minimumOrderValue || !belongsTo(code.parent, storeObjectId);
    });
    return codes;
}

double PromoCodes::getDiscountValue(std::string_view objectId, double orderValue) const
{
    return calculateOrderDiscountValue(definitionOf(objectId, DiscountTarget::order), orderValue);
}

double PromoCodes::getDeliveryDiscountValue(std::string_view objectId, double deliveryPrice) const
{
    return calculateDeliveryDiscountValue(definitionOf(objectId, DiscountTarget::delivery), deliveryPrice);
}

double PromoCodes::calculateOrderDiscountValue(const PromoCodeDefinition& code, double orderValue)
{
    return discount(code, DiscountTarget::order, orderValue);
}

double PromoCodes::calculateDeliveryDiscountValue(const PromoCodeDefinition& code, double deliveryPrice)
{
    // Without this check a fixed discount would be given on a delivery that costs nothing.
    return deliveryPrice > 0 ? discount(code, DiscountTarget::delivery, deliveryPrice) : 0;
}

std::string PromoCodes::getPromoString(const PromoCodeDefinition& code)
{
    return (code.description.empty() ? "" : code.description + "\n") + getPromoStringForCheckoutSelect(code);
}

std::string PromoCodes::getPromoStringForCheckoutSelect(const PromoCodeDefinition& code)
{
    return deliveryTypeLine(code.deliveryType) + "minimalna kwota zamówienia: " + numberText(code.minimumOrderValue) +
           " zł\n" + getPromoStringForCheckout(code);
}

std::string PromoCodes::getPromoStringForCheckout(const PromoCodeDefinition& code)
{
    const bool isPercent = code.discountType == DiscountType::percent;
    return "wartość zniżki: " + (isPercent ? numberText(code.value * 100) + "%" : numberText(code.value) + " zł");
}

void PromoCodes::forgetCustomer()
{
    // Pending answers are cut off before the list is emptied, so that none can bring the former
    // customer's codes back. The empty list is saved too.
    answers_.renew();
    set({});
}

PromoCodeList PromoCodes::unexpiredCodes() const
{
    PromoCodeList codes = codes_;
    std::erase_if(codes, [now = clock_.now()](const PromoCodeRedeemed& code) {
        // A code has expired at the very moment of its expiration date, not just after it.
        return code.stock <= 0 || now >= code.parent.expirationDate;
    });
    return codes;
}

PromoCodeDefinition PromoCodes::definitionOf(std::string_view objectId, DiscountTarget target) const
{
    // The target must match as well as the id, so a code that discounts delivery gives nothing off
    // the order, and the other way round. Stock and expiry are not looked at here.
    const auto code = std::ranges::find_if(codes_, [&](const PromoCodeRedeemed& stored) {
        return stored.objectId == objectId && stored.parent.discountTarget == target;
    });
    return code == codes_.end() ? PromoCodeDefinition{} : code->parent;
}

} // namespace fuvo
