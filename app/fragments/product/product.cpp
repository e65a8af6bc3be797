/*
 * Runs the product overlay by passing each tap to the choice, then having the view redraw the
 * affected rows and the button. Option groups come through callbacks, and `groups_` records
 * whether they are awaited, arrived or failed. The basket button turns active only once they have
 * arrived. Closing runs through `backTouched`, whether the customer leaves or a unit has gone into
 * the basket.
 */
#include "app/fragments/product/product.h"

#include <stdexcept>
#include <utility>

#include "app/data/menu_cache.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

namespace {

const Product& productOf(const ProductParams& params)
{
    if (!params.product)
        throw std::invalid_argument("the product overlay needs a product");
    return *params.product;
}

} // namespace

// `params_` is declared before `choice_`, so it is filled by the time `productOf` reads it. The
// choice then keeps its own copy of the product.
ProductFragment::ProductFragment(App& application, app_framework::FragmentContainer& fragment)
    : Fragment(application, fragment), params_(params<ProductParams>()), choice_(productOf(params_))
{
}

void ProductFragment::onCreate()
{
    const Product& product = choice_.product();
    app.lockUiWhile(lifetime);

    // Rows appear in the order of insertion, so the option groups must be requested after the
    // sizes are in the list.
    view_.addProduct(product);
    view_.addSizes(product.modifiers);
    loadOptionGroups();
    if (product.imageUrlAdmin)
        view_.scroll();
    after(DetailPage::fillerDelay, [this] {
        isFillerDue_ = true;
        fillWhenComplete();
    });
    updateButton();

    view_.fadeIn([this] { app.lockUi(false); });
    app.error_logger.log("product page", product.name + " - " + product.objectId);
}

void ProductFragment::backTouched()
{
    // `std::exchange` returns the old value, so the first call alone starts the fade and a second
    // tap cannot close the overlay twice.
    if (!std::exchange(isClosing_, true))
        view_.fadeOut([this] { close(); });
}

void ProductFragment::chooseSize(std::size_t position)
{
    if (!choice_.chooseSize(position))
        return showToastAt(0.5, choice_.product().modifiers[position].name + " jest w tej chwili nie dostepne");
    view_.highLightModifier();
    // An option may list another price for each size, so its rows are refreshed along with those
    // of the sizes.
    view_.updateOptionsPrice();
    updateButton();
}

void ProductFragment::toggleOption(std::size_t group, const OptionItem& option)
{
    // A refusal comes only from a group with a maximum, so the optional holds a value here.
    if (!choice_.toggleOption(group, option))
        return showToastAt(0.5, "Limit to " + std::to_string(*choice_.groups()[group].rule.maximum));
    // The whole group is refreshed because a pick in a required single choice also unmarks the
    // former one.
    view_.highLightOptions(choice_.groups()[group]);
    updateButton();
}

void ProductFragment::addToBasket()
{
    // The button can still be hit while the overlay fades away.
    if (isClosing_)
        return;
    if (!params_.store_is_open)
        return showToast("lokal jest zamknięty i nie przyjmuje zamówień.", ui.colors.red, 0.5);
    if (const auto group = choice_.lastUnmetGroup()) {
        view_.scrollTo(choice_.groups()[*group]);
        return showToastAt(0.75, "dodaj wymagany dodatek");
    }

    putIntoBasket();
    if (params_.callback)
        params_.callback();
}

void ProductFragment::removeItem()
{
    app.store_basket.removeItem(choice_.product());
}

void ProductFragment::loadOptionGroups()
{
    const auto offer = [this](const OptionGroups& groups) {
        // The choice takes the groups first, as it drops those without options. The view then gets
        // the kept list, so the positions in its rows match those in `choice_`.
        choice_.offer(groups);
        view_.addOptionGroups(choice_.groups());
        settleOptionGroups(Groups::arrived);
    };
    const auto fail = [this] {
        showFailureToast();
        settleOptionGroups(Groups::failed);
    };
    // The API layer has told the customer why already.
    const auto abandon = [this] { settleOptionGroups(Groups::failed); };
    const Product& product = choice_.product();
    const StorePtr& store = app.temp_data.get(temp::store);
    const bool isOfOpenStore = store && store->objectId == product.storeObjectId;
    const std::string& source = isOfOpenStore ? menuSourceId(*store) : product.storeObjectId;
    app.services.product_options.get(product.objectId, product.options, source, lifetime, offer, fail, abandon);
}

void ProductFragment::settleOptionGroups(Groups outcome)
{
    // Set before the two calls below, since both read it.
    groups_ = outcome;
    fillWhenComplete();
    updateButton();
}

// Called when the delay ends and when the groups settle. Whichever comes second adds the filler,
// also after a failed load.
void ProductFragment::fillWhenComplete()
{
    // The filler comes last, since it is what lets the last option be scrolled clear of the button.
    if (isFillerDue_ && groups_ != Groups::awaited)
        view_.fillMissingScrollSpace();
}

void ProductFragment::updateButton()
{
    // The first reason that applies wins: a closed store hides an unavailable product, and either
    // hides the state of the groups.
    if (!params_.store_is_open)
        view_.setBasketButtonInactive("LOKAL JEST ZAMKNIĘTY");
    else if (choice_.product().status != 0)
        view_.setBasketButtonInactive("CHWILOWO NIEDOSTĘPNY");
    else if (groups_ != Groups::arrived)
        view_.setBasketButtonInactive(ProductView::addLabel(choice_.price()));
    else
        view_.showAddToBasketButtion(choice_.price());
}

void ProductFragment::putIntoBasket()
{
    Basket& basket = app.store_basket;
    const std::vector<OptionItem> options = choice_.chosenOptions();
    if (!basket.canAddToBasket(choice_.product(), options))
        return;
    const std::optional<std::string> uid = basket.addItem(choice_.product());
    if (!uid)
        return;

    for (const OptionItem& option : options)
        basket.addVariant(choice_.product(), option, choice_.sizeTag());
    // The basket counts sizes from 1, so position 0 is stored as 1. Without a size no modifier is
    // set.
    if (const auto size = choice_.size())
        basket.setModifier(*uid, static_cast<int>(*size) + 1);
    backTouched();
}

void ProductFragment::showToastAt(double shareOfHeight, std::string text)
{
    // The share is of the content height: 0.5 on a height of 800 gives y = 400.
    ui.newToast({.config = {.y = shareOfHeight * ui.screen.contentHeight}, .label = {.text = std::move(text)}});
}

} // namespace fuvo
