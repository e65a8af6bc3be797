#include "app/scenes/checkout/checkout.h"

#include <algorithm>
#include <utility>

#include "app/data/glyphs.h"
#include "app/data/menu_cache.h"
#include "app/data/requests/address.h"
#include "app/data/requests/catalogue.h"
#include "app/data/screen_params/start.h"
#include "app/data/screen_params/store.h"
#include "app/misc/menu_terms.h"
#include "app/misc/phone_number.h"
#include "app/scenes/checkout/form_texts.h"
#include "app/scenes/checkout/kept_choices.h"
#include "app/scenes/checkout/new_form.h"
#include "app/scenes/checkout/order_checks.h"
#include "app/scenes/checkout/order_submission.h"
#include "platform/display/system_ui.h"

namespace fuvo {

using namespace checkout;
using ui_framework::SelectItem;

namespace {

/// Longer than the transition, during which the app cannot navigate.
constexpr auto leavingDelay = 500ms;
constexpr auto defaultRegulationId = "mivsXKYXEG";
constexpr auto withdrawnProductsMessage =
    "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.";

struct CheckoutMemory {
    std::string storeObjectId;
    std::optional<DeliveryType> kind;
    std::optional<PaymentMethod> payment;
    /// The checkout that went to the address or the codes, for its return. It is built anew then, with no params.
    std::optional<KeptChoices> away;
};

} // namespace

void CheckoutScene::onCreate()
{
    CheckoutMemory& memory = app.remembered<CheckoutMemory>();
    std::optional<KeptChoices> kept = std::exchange(memory.away, std::nullopt);
    if (const std::string given = params<CheckoutParams>().store_object_id; !given.empty()) {
        memory.storeObjectId = given;
        kept.reset();
    }
    const std::string& storeObjectId = memory.storeObjectId;
    store_ = app.stores.getStore(storeObjectId);
    if (!store_) {
        after(leavingDelay, [this] { leaveWithoutStore(); });
        return;
    }
    options_ = optionsOf(*store_);
    if (options_.kinds.empty()) {
        after(leavingDelay, [this] { backTouched(); });
        return;
    }

    platform::Owner{untilLeft}.onEnd(lifetime.guard([this] { confirming_.end(); }));
    measureDistances(*store_, app.temp_data);
    const StoreDeliveryInformation& delivery = store_->deliveryInformation;
    terms_ = {delivery.price.value_or(0), delivery.minimum_order.value_or(0), delivery.free_from_order_value,
              store_->distance.value_or(0)};
    form_ = newForm(*store_, app.store_basket, app.temp_data);
    restoreChoices();
    if (kept && kept->form.store_object_id == store_->objectId)
        bringBackChoices(*kept);
    readMenu();

    view_.emplace(*this);
    completionPicker_.emplace(app, *view_, *store_, form_, [this] { render(); });
    render();
    readCodes();
    app.services.analytics.logEvent("enter_checkout");
}

void CheckoutScene::readCodes()
{
    // The backend gives back the code of an order that did not go, which this phone may have dropped meanwhile. A
    // press held on a row is lost when that row is drawn anew, so only a change draws them.
    app.promo_codes.load(lifetime, {.onSuccess = [this](const PromoCodeList&) {
                             if (codesShown(form_) != shownCodes_)
                                 render();
                         }});
}

void CheckoutScene::onAndroidBackButtonPressed()
{
    if (!app.online_payments.isOpen())
        backTouched();
}

void CheckoutScene::leaveWithoutStore()
{
    if (!app.store_basket.isBasketEmpty())
        showToast("Lokal jest teraz niedostępny. Twój koszyk został anulowany.");
    app.removeFromHistory("store");
    app.store_basket.clearBasket();
    app.goTo("home");
}

void CheckoutScene::restoreChoices()
{
    CheckoutMemory& last = app.remembered<CheckoutMemory>();
    if (!last.kind || !store_->deliveryType.offers(*last.kind))
        last.kind = options_.kinds.front();
    if (!last.payment || !store_->paymentMethod.offers(*last.payment))
        last.payment = defaultPayment(store_->paymentMethod, *last.kind);

    form_.selected_delivery_type = last.kind;
    form_.selected_payment_method = last.payment;
    if (!options_.completions.empty())
        form_.selected_completion_type = options_.completions.front();
}

void CheckoutScene::bringBackChoices(const KeptChoices& kept)
{
    refusedCodes_ = kept.refusedCodes;
    switch (bringBack(form_, kept, options_.completions, app.platform.clock.now())) {
    case LostTime::none:
        break;
    case LostTime::passed: {
        const Objection passed = passedTimeObjection();
        showAlert(passed.title, passed.message);
        break;
    }
    case LostTime::withdrawn:
        showAlert("Uwaga", "Wybrany termin nie jest już dostępny.");
        break;
    }
    if (dropUnofferedCode(form_, codeOffer()))
        showAlert("KOD promocyjny", "Wybrany KOD promocyjny nie jest już dostępny.");
}

void CheckoutScene::leaveForAWhile(const std::string& scene, app_framework::GoToOptions options)
{
    app.remembered<CheckoutMemory>().away = KeptChoices{
        .form = form_, .savedAddress = app.temp_data.get(temp::primaryDeliveryAddress), .refusedCodes = refusedCodes_};
    app.goTo(scene, std::move(options));
}

void CheckoutScene::readMenu()
{
    // The last copy read, however old, holds the basket until the menu of now is read: what has closed or ended since
    // it was read is known by the clock.
    const std::string source = menuSourceId(*store_);
    if (const auto kept = app.cache.last<ProductList>(menuCacheTag(source)))
        menu_ = *kept;
    if (const auto kept = app.cache.last<CategoryList>(categoriesCacheTag(source)))
        categories_ = *kept;
    followMenu();

    const auto onMenu = [this](const ProductList& products) {
        menu_ = products;
        endReading(menuReading_, Reading::read);
    };
    const auto onCategories = [this](const CategoryList& categories) {
        categories_ = categories;
        endReading(categoriesReading_, Reading::read);
    };
    // When no other can be read, the kept copy decides.
    const auto onMenuFailure = [this] { endReading(menuReading_, Reading::failed); };
    const auto onCategoriesFailure = [this] { endReading(categoriesReading_, Reading::failed); };
    // Not under the store page's tags, which that page cancels as it goes. Read afresh, as its copy may hold prices
    // and offers that have changed since, but kept for the store page all the same.
    app.api.clearCache(menuCacheTag(source));
    app.api.get(requests::getProducts, lifetime,
                {.query = {.store_object_id = source},
                 .cacheTag = menuCacheTag(source),
                 .cacheDuration = menuCacheDuration,
                 .onSuccess = onMenu,
                 .onError = onMenuFailure,
                 .onAbandoned = onMenuFailure});
    app.api.get(requests::getStoreCategories, lifetime,
                {.query = {.storeObjectId = source},
                 .cacheTag = categoriesCacheTag(source),
                 .cacheDuration = categoriesCacheDuration,
                 .onSuccess = onCategories,
                 .onError = onCategoriesFailure,
                 .onAbandoned = onCategoriesFailure});
}

void CheckoutScene::endReading(Reading& reading, Reading outcome)
{
    reading = outcome;
    const MenuFollowed followed = followMenu();
    if (!waitingOrder_)
        return;
    waitingOrder_->isWithdrawn = waitingOrder_->isWithdrawn || followed.isWithdrawn;
    if (isReading())
        return;
    const WaitingOrder waiting = *std::exchange(waitingOrder_, std::nullopt);
    view_->setButtonWaiting(false);
    // The customer is to see the rows that went, and to confirm the price that the order is charged.
    if (!waiting.isWithdrawn && amountToPay(form_) == waiting.shownAmount)
        order();
}

bool CheckoutScene::isReading() const
{
    return menuReading_ == Reading::underWay || categoriesReading_ == Reading::underWay;
}

CheckoutScene::MenuFollowed CheckoutScene::followMenu()
{
    if (!menu_)
        return {};
    const platform::WallClock& clock = app.store_clock;
    // The backend refuses a product that has ended since the menu was read, and one of a category outside its hours
    // and dates.
    const ProductList current = currentProducts(*menu_, clock.now());
    const ProductList listed =
        categories_ ? inShownCategories(current, *categories_, clock.now(), clock.localNow().hour) : current;
    // The price may have been made free by a menu that has changed since, or whose offer has run out.
    app.stores.setFreeDelivery(store_->objectId, app.services.products.hasFreeDelivery(listed));
    // The basket has the prices and offers of the menu that the store page read, and the backend charges by those
    // of now, refusing the whole order for a row that it no longer serves and an offer that has ended.
    const ProductList served = availableProducts(listed, clock.localNow());
    const int days = std::max(static_cast<int>(form_.repeat_information.size()), 1);
    const bool isWithdrawn = app.store_basket.withdraw(*menu_, served, days);
    const bool isBasketChanged = app.store_basket.followMenu(served) || isWithdrawn;
    const double price = store_->deliveryInformation.price.value_or(0);
    const bool isChanged = std::exchange(terms_.price, price) != price || isBasketChanged;
    if (isChanged && view_) {
        const double confirmed = amountToPay(form_);
        render();
        // The customer is to confirm the price that the order is charged.
        if (amountToPay(form_) != confirmed && confirming_.isAlive())
            confirming_.renew();
    }
    if (isWithdrawn) {
        // Not the screen's own: with nothing left to order the checkout goes, and the customer is still to learn why.
        app.platform.systemUi.showAlert(app.lifetime,
                                        {.title = "Uwaga", .message = withdrawnProductsMessage, .buttons = {"ok"}});
    }
    return {.isChanged = isChanged, .isWithdrawn = isWithdrawn};
}

void CheckoutScene::render()
{
    const BasketItems& basket = app.store_basket.getItems();
    const CodeOffer codes = codeOffer();
    workOutAmounts(form_, basket, terms_, codes);
    form_.waiting_time_info = WaitingTime::getInfo(*store_, kind());

    view_->removeAllItems();
    addHints();
    view_->addStoreInfo(store_->name, storeDescription(*store_, form_.waiting_time_info));
    addContactRows();
    addChoiceRows();
    addCodeRows(codes);
    addClosingRows();
    view_->addSummary(summaryLines(form_));
    if (app.store_basket.isBasketEmpty())
        after(leavingDelay, [this] { backTouched(); });
    else
        view_->addOrderItems(basket);
    shownCodes_ = codesShown(form_, codes);
    view_->showButton(app.strings.getKey("btn_order") + ": " +
                          TempHelper::priceDisplayName(amountToPay(form_), app.currency),
                      [this] { order(); });
}

void CheckoutScene::addHints()
{
    const auto [minimumOrder, freeDelivery] = shortfallsOf(form_, terms_);
    if (minimumOrder)
        view_->addHint(CheckoutView::Hint::warning, minimumOrderHint(*minimumOrder));
    if (freeDelivery)
        view_->addHint(CheckoutView::Hint::information, freeDeliveryHint(*freeDelivery));
}

void CheckoutScene::addContactRows()
{
    const DeliveryAddress& address = form_.delivery_address;
    if (kind() == DeliveryType::delivery) {
        view_->addItem(addressRow(address, app.strings), [this] { editAddress(); });
    } else if (kind() == DeliveryType::collect) {
        view_->addItem(phoneRow(address), [this] { editPhone(); });
        view_->addItem(nameRow(address), [this] { editName(); });
    }
}

void CheckoutScene::addChoiceRows()
{
    view_->addItem(kindRow(kind(), options_, app.strings), [this] { chooseKind(); });
    if (offersLaterCompletion(*store_)) {
        view_->addItem(completionRow(form_, options_, app.temp_helper),
                       [this] { completionPicker_->open(options_.completions); });
    }
    view_->addItem(paymentRow(form_, options_, app.strings), [this] { choosePayment(); });
}

void CheckoutScene::addCodeRows(const CodeOffer& codes)
{
    if (isServedOnSite(kind()))
        return;
    view_->addItem({.style = CheckoutRowStyle::promo_code,
                    .text = "Dodaj KOD promocyjny",
                    .icon = glyphs::priceTag,
                    .button_icon = ui.fonts.icon.plus},
                   [this] { leaveForAWhile("promo_codes"); });
    if (!codes.isEmpty())
        view_->addItem(codeRow(codes.find(form_.promo_code_object_id)), [this] { chooseCode(); });
}

void CheckoutScene::addClosingRows()
{
    const auto toggleInvoice = [this] {
        form_.invoice_required = !form_.invoice_required;
        render();
    };
    view_->addSwitchRow("CHCESZ OTRZYMAĆ FAKTURĘ?", form_.invoice_required, toggleInvoice, toggleInvoice);
    if (form_.invoice_required)
        view_->addItem(companyRow(form_.delivery_address), [this] { editCompany(); });
    view_->addSwitchRow(
        "AKCEPTUJĘ REGULAMIN", true, [this] { showRegulations(); }, [this] { askAboutConsent(); });
    view_->addNote(form_.message, [this] { editNote(); });
}

CheckoutScene::CodesShown CheckoutScene::codesShown(OrderForm form, const CodeOffer& codes) const
{
    workOutAmounts(form, app.store_basket.getItems(), terms_, codes);
    std::optional<std::string> row;
    if (!isServedOnSite(kind()) && !codes.isEmpty())
        row = codeRow(codes.find(form.promo_code_object_id)).text;
    return {std::move(row), amountToPay(form)};
}

CheckoutScene::CodesShown CheckoutScene::codesShown(const OrderForm& form) const
{
    return codesShown(form, codeOffer());
}

CodeOffer CheckoutScene::codeOffer() const
{
    if (isServedOnSite(kind()))
        return {};
    const double goods = goodsValue(form_, app.store_basket.getItems());
    CodeOffer offer{app.promo_codes.getAvailable(store_->objectId, goods, kind()),
                    app.promo_codes.getUnavailable(store_->objectId, goods, kind())};
    const auto isRefused = [this](const PromoCodeRedeemed& code) {
        return std::ranges::count(refusedCodes_, code.objectId) > 0;
    };
    std::erase_if(offer.available, isRefused);
    std::erase_if(offer.unavailable, isRefused);
    return offer;
}

void CheckoutScene::chooseKind()
{
    view_->choose(
        "Dostępne opcje", options_.kinds,
        [this](DeliveryType option) { return SelectItem{.title = titleOf(option, app.strings)}; },
        [this](DeliveryType option) {
            form_.selected_delivery_type = app.remembered<CheckoutMemory>().kind = option;
            forgetCode(form_);
            render();
        });
}

void CheckoutScene::choosePayment()
{
    if (options_.payments.size() < 2)
        return;
    view_->choose(
        "Opcje płatności", options_.payments, [](PaymentMethod method) { return SelectItem{.title = titleOf(method)}; },
        [this](PaymentMethod method) {
            form_.selected_payment_method = app.remembered<CheckoutMemory>().payment = method;
            render();
        });
}

void CheckoutScene::chooseCode()
{
    const CodeOffer codes = codeOffer();
    std::vector<SelectItem> items;
    for (const PromoCodeList* list : {&codes.available, &codes.unavailable}) {
        for (const PromoCodeRedeemed& code : *list) {
            items.push_back({.title = code.parent.name,
                             .description = PromoCodes::getPromoStringForCheckoutSelect(code.parent),
                             .isActive = list == &codes.available,
                             .auto_height = true,
                             .payload = code});
        }
    }
    items.push_back({.title = "Brak", .description = "Nie używaj zniżki w tym zamówieniu"});

    const auto onPick = [this](const ui_framework::SelectChoice& choice) {
        checkout::chooseCode(form_, std::any_cast<PromoCodeRedeemed>(&choice.data.payload));
        render();
    };
    view_->showSelect({.title = {.text = "Dostępne promocje"}, .items = std::move(items), .callback = onPick});
}

void CheckoutScene::editAddress()
{
    leaveForAWhile("my_location", {.params = MyLocationParams{.show_all_fields = true}});
    app.services.analytics.logEvent("edit_delivery_address");
}

void CheckoutScene::editPhone()
{
    const auto save = [this](const std::string& entry) {
        const CheckedPhoneNumber phone = checkPhoneNumber(entry);
        if (phone.problem)
            return showAlert(phoneAlertTitle, phoneAlertMessage(*phone.problem));
        form_.delivery_address.phone_number = phone.number;
        view_->setTitle(CheckoutRowStyle::phone_number, "tel. " + phone.number);
        saveAddress();
    };
    view_->ask({.title = "Wpisz swój numer telefonu",
                .placeholder = "48 xxx xxx xxx",
                .inputType = platform::InputType::number,
                .onSave = save});
    app.services.analytics.logEvent("edit_phone_number");
}

void CheckoutScene::editName()
{
    const auto save = [this](const std::string& entry) {
        if (entry.size() < 2)
            return;
        form_.delivery_address.user_name = entry;
        view_->setTitle(CheckoutRowStyle::user_name, nameRow(form_.delivery_address).text);
        saveAddress();
    };
    view_->ask({.title = "Imię i nazwisko", .placeholder = "imię i nazwisko", .onSave = save});
}

void CheckoutScene::editCompany()
{
    const auto save = [this](const std::string& entry) {
        form_.delivery_address.business_information = entry;
        view_->setTitle(CheckoutRowStyle::document, entry);
    };
    view_->ask({.title = "Dane firmowe",
                .placeholder = "nazwa, adres, NIP itp.",
                .text = form_.delivery_address.business_information,
                .onSave = save});
}

void CheckoutScene::editNote()
{
    const auto save = [this](const std::string& entry) {
        form_.message = entry;
        app.store_basket.setNote(entry);
        view_->setNote(entry);
    };
    view_->ask({.title = app.strings.getKey("order_message_to_store_title"),
                .placeholder = app.strings.getKey("order_message_to_store_input"),
                .text = form_.message,
                .onSave = save});
    app.services.analytics.logEvent("add_message_to_order");
}

void CheckoutScene::saveAddress()
{
    DeliveryAddress address = form_.delivery_address;
    address.business_information.clear();
    app.api.get(requests::setPrimaryDeliveryAddress, lifetime, {.query = {.delivery_address = std::move(address)}});
}

void CheckoutScene::showRegulations()
{
    const auto show = lifetime.guard([this](const std::vector<RegulationEntry>& entries) {
        std::vector<SelectItem> items;
        for (const RegulationEntry& entry : entries) {
            if (!entry.text.empty())
                items.push_back({.title = regulationText(entry.text, *store_), .auto_height = true});
        }
        view_->showSelect({.title = {.text = "Regulamin"}, .items = std::move(items)});
    });
    // The indicator takes all input, so it has to go even when this screen has gone.
    const auto stopWaiting = [&systemUi = app.platform.systemUi] { systemUi.setActivityIndicator(false); };
    const auto onEntries = [stopWaiting, show](const std::vector<RegulationEntry>& entries) {
        stopWaiting();
        show(entries);
    };
    const auto onError = [stopWaiting, tell = lifetime.guard([this] { showFailureToast(); })] {
        stopWaiting();
        tell();
    };
    const std::string& ownId = store_->misc.regulation_object_id;
    app.platform.systemUi.setActivityIndicator(true);
    app.api.get(requests::storeRegulation, app.lifetime,
                {.tag = "storeRegulation",
                 .query = {.regulation_object_id = ownId.empty() ? defaultRegulationId : ownId},
                 .onSuccess = onEntries,
                 .onError = onError,
                 .onAbandoned = stopWaiting});
}

void CheckoutScene::askAboutConsent()
{
    constexpr int withdraw = 2;
    app.platform.systemUi.showAlert(
        untilLeft,
        {.title = app.strings.getKey("app_name"),
         .message =
             "Akceptacja regualminu jest wymagana. Odznaczenie zgody spowoduje brak możliwości złożenia zamówienia.",
         .buttons = {"zaznacz", "odznacz"},
         .onAnswer = [this](int button) {
             if (button == withdraw)
                 backTouched();
         }});
}

void CheckoutScene::order()
{
    if (app.store_basket.isBasketEmpty() || waitingOrder_)
        return;
    // Nothing goes before the basket is held against the menu of now, as the backend holds the order.
    if (isReading()) {
        waitingOrder_ = WaitingOrder{.shownAmount = amountToPay(form_)};
        view_->setButtonWaiting(true);
        return;
    }
    // The hour may have closed a window or hidden a category since the menu was read, and the customer is to see the
    // basket that goes.
    if (followMenu())
        return;
    const CheckFacts facts{app.services.delivery.getStatus(store_), terms_.minimumOrder, app.currency,
                           app.platform.clock.now()};
    const std::vector<Objection> objections = objectionsTo(form_, facts, app.strings);
    for (const Objection& objection : objections) {
        // No time or date could be read, so the customer is not to blame for choosing none.
        if (objection.subject == plannedOrder && completionPicker_->hasFailed())
            showFailureToast();
        else
            showAlert(objection.title, objection.message);
        if (objection.subject == passedTime)
            completionPicker_->askAgain();
        app.services.analytics.logEvent("warrning", objection.subject, objection.problem);
    }
    if (!objections.empty())
        return;

    completionPicker_->cancel();
    OrderSummaryPopup::create(ui, confirming_, confirmationOf(form_, app.strings), [this, confirmed = form_]() mutable {
        // A window may have closed while the customer confirmed, and the customer is to see the basket that goes.
        if (followMenu())
            return;
        // The menu may have changed the basket since the form was made.
        confirmed.item_object_id = orderedItems(app.store_basket.getItems());
        OrderSubmission::start(app, store_, std::move(confirmed),
                               {.showLoader = lifetime.guard([this] { view_->showLoader(); }),
                                .hideLoader = lifetime.guard([this] { view_->hideLoader(); }),
                                .goBack = lifetime.guard([this] { backTouched(); }),
                                .setCodeAside = lifetime.guard([this](const std::string& id) { setCodeAside(id); }),
                                .askForTime = lifetime.guard([this] { completionPicker_->askAgain(); }),
                                .readCodesAgain = lifetime.guard([this] { readCodes(); })});
    });
}

void CheckoutScene::setCodeAside(const std::string& objectId)
{
    refusedCodes_.push_back(objectId);
    render();
    // The codes that the customer holds may have changed on another phone, and whatever they are now, the refused one
    // stays out of this order.
    app.promo_codes.load(lifetime, {.onSuccess = [this](const PromoCodeList&) { render(); }});
}

} // namespace fuvo
