/*
 * Fills the order page from top to bottom out of the record in the scene's parameters: store,
 * hand-over, status, scheduled days, sums, products, messages and buttons. Rows and buttons that
 * reach the store act through one shared OrderContact, while the view only displays. The view and
 * the contact exist only when there is an order, so the methods that add to the page rely on
 * onCreate() having made both first.
 */
#include "app/scenes/order/order.h"

#include "app/data/requests/orders.h"
#include "app/data/screen_params/orders.h"
#include "app/data/screen_params/store.h"
#include "app/misc/outside_links.h"
#include "app/scenes/order/order_sums.h"
#include "platform/services/system.h"

namespace fuvo {
namespace {

constexpr auto emptyStay = 500ms;

} // namespace

void OrderScene::onCreate()
{
    order_ = params<OrderParams>().order;
    // Without an order the page stays empty for half a second and then goes back; `view_` and
    // `contact_` remain unset.
    if (!order_) {
        after(emptyStay, [this] { backTouched(); });
        return;
    }

    // Has to be held by a shared_ptr, because its callbacks keep it alive through
    // shared_from_this().
    contact_ = std::make_shared<OrderContact>(app, order_, untilLeft, [this] { backTouched(); });
    view_.emplace(*this, headlineOf(*order_, words_), order_->orderId);
    addStoreRow();
    addHandOverRows();
    view_->addStatus(words_.text("order_delivery_status_title"), statusDescription(*order_, words_));
    addScheduledDays();
    addSums();
    getProducts();
    addThread();
    markStoreMessagesSeen();
    addButtons();
}

void OrderScene::addStoreRow()
{
    if (!order_->store)
        return;
    const Store& store = *order_->store;
    view_->addImageRow({store.logoUrlAdmin.url, store.logoUrlAdmin.imageId()}, store.name,
                       "tel: +" + storeContactOf(*order_).phone_number, [this] { contact_->callStore(); });
}

void OrderScene::addHandOverRows()
{
    // Only a collected order gets a row that opens directions. The lambda keeps its own copy of
    // the address, as the local one ends with this block.
    if (order_->deliveryType == DeliveryType::collect) {
        const StoreAddressInformation address = storeContactOf(*order_);
        view_->addImageRow({"app/images/googlemaps.png"}, storeNameOf(*order_), collectAddressText(address),
                           [this, address] { app.platform.system.openUrl(directionsUrl(config.maps, address)); });
    } else if (order_->deliveryType == DeliveryType::delivery) {
        const std::string& courier = order_->deliveryInformation.delivery_provider_name;
        view_->addImageRow({"app/images/delivery.png"}, "Zamówienie z dostawą",
                           courier.empty() ? "" : "Firma kurierska: " + courier);
        if (const std::string address = deliveryAddressText(order_->customerInfo); !address.empty())
            view_->addImageRow({"app/images/location.png"}, "Adres dostawy", address);
    } else if (order_->deliveryType == DeliveryType::sitin) {
        view_->addImageRow({"app/images/sitin.png"}, storeNameOf(*order_), "");
    }
}

void OrderScene::addScheduledDays()
{
    if (!order_->schedule || order_->repeatInformation.empty())
        return;
    view_->addCategory("Zaplanowane dni");
    // Days that have passed are listed too; the flag tells the view which ones are today or later.
    for (const RepeatDay& day : order_->repeatInformation)
        view_->addDay(words_.date(day.completion_time), app.temp_helper.isTodayOrFuture(day.completion_time));
}

void OrderScene::addSums()
{
    view_->addCategory(words_.text("word_order"));
    for (const std::string& line : sumLines(*order_))
        view_->addSum(line);
    view_->addSpace(1);
}

void OrderScene::getProducts()
{
    // Promotion lines are left out of the product rows, yet ordering again passes on the complete
    // product list, promotions included.
    for (const OrderProduct& line : order_->products) {
        if (line.tag != product_tags::promotion)
            view_->addProduct(line);
    }
    if (order_->status != OrderStatus::completed)
        return;
    view_->addOrderAgain([this] {
        app.goTo("store",
                 {.params = StoreParams{.store_object_id = order_->storeObjectId, .products = order_->products}});
    });
}

void OrderScene::addThread()
{
    view_->addCategory("Wiadomości");
    view_->addThread(buildMessageThread(*order_, words_));
    // Comes after the thread, the last content added to the list, so that the scroll size covers
    // all rows.
    view_->updateScrollSize();
}

void OrderScene::markStoreMessagesSeen()
{
    bool hadUnseen = false;
    // exchange() marks each message as seen and returns the old flag, and |= does not stop early.
    // Flags of true, false, false all become true, and `hadUnseen` leads to one request for the
    // whole order.
    for (OrderMessage& message : order_->messageFromStore)
        hadUnseen |= !std::exchange(message.seen, true);
    // Bound to the app's lifetime, not to this scene, so leaving the page does not cancel it.
    if (hadUnseen)
        app.api.get(requests::updateOrderMessagesStatus, app.lifetime, {.query = {.objectId = order_->objectId}});
}

// The three conditions are independent, so an order can show several of these buttons or none.
void OrderScene::addButtons()
{
    if (!optionsOf(*order_).empty())
        view_->showOptionsButton([this] { contact_->showOptions(); });
    if (isRunning(order_->status))
        view_->showMessageButton([this] { contact_->sendMessage(); });
    if (offersHelp(*order_, app.platform.clock.now()))
        view_->showHelpButton([this] { contact_->showHelpOptions(); });
}

} // namespace fuvo
