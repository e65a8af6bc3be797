#include "app/data/glyphs.h"
#include "app/data/records/decoders.h"
#include "app/data/screen_params/store.h"
#include "app/scenes/order/big_code.h"
#include "app/tests/support/api_test.h"
#include "app/tests/support/drawn_parts.h"
#include "app/ui/address_bar.h"
#include "app/ui/image_popup.h"
#include "platform/display/text_field.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/row.h"

namespace fuvo {
namespace {

using nlohmann::json;
using platform::Point;

json storeRecord()
{
    json record = json::parse(R"({
        "objectId": "bella", "name": "Bella", "userObjectId": "owner of bella",
        "isActive": true, "isOpen": true, "isVerified": true, "currency": "pln", "category": ["pizza"],
        "openingHours": {"is_active": true},
        "deliveryType": {"delivery": true, "collect": true},
        "completionType": {"asap": true},
        "paymentMethod": {"cash": true},
        "deliveryInformation": {"price": 8, "minimum_order": 0, "distance": 10,
                                "free_from_order_value": {"is_active": true, "value": 100}}
    })");
    for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})
        record["openingHours"][day] = {{"is_open", true}, {"open", {{"hour", 0}}}, {"close", {{"hour", 24}}}};
    record["location"] = FakeBackend::geoPoint(50.061, 19.94);
    return record;
}

const json margherita{{"objectId", "margherita"}, {"name", "Margherita"},     {"price", 30},
                      {"tag", "product"},         {"storeObjectId", "bella"}, {"categoryObjectId", "pizzas"}};

class TapOwner;

/// One of the app's own things that act on a lift or a tap.
struct Listener {
    const char* name;
    /// Brings the customer to the screen on which it lies.
    void (TapOwner::*arrive)();
    /// Shows it, when it is an overlay that can come up under a resting finger; else null.
    void (TapOwner::*show)();
    /// Where a touch on it begins, and where one begins that slides onto it.
    Point (TapOwner::*onIt)();
    Point (TapOwner::*elsewhere)();
    /// Draws it anew while a finger rests on it, when it is a list row; else null.
    void (TapOwner::*redraw)();
    bool (TapOwner::*hasActed)();
};

void PrintTo(const Listener& listener, std::ostream* out)
{
    *out << listener.name;
}

/// A customer's finger that lifts on one of the app's listeners: it acts only when the touch began on it.
class TapOwner : public ApiTest, public testing::WithParamInterface<Listener> {
public:
    TapOwner()
    {
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 12, .minute = 30});
        knowTheCustomersAddress();
        categories.answer(json::array({{{"objectId", "pizzas"}, {"name", "Pizze"}}}));
    }

    void onTheFeed()
    {
        backend.query("Store").answer(json::array({storeRecord()}));
        for (const Endpoint& endpoint : {backend.query("Promote"), backend.query("List")})
            endpoint.answer(json::array());
        products.answer(json::array({margherita}));
        standIn("my_location");
        open("home");
        phone.wait(1s);
    }

    /// A build for one store, which opens on the store's page. The header's ground shows, and takes touches, only once
    /// the menu is scrolled down; until then a touch between its buttons goes through to the store's picture.
    void onTheStoresPage()
    {
        quit();
        settings.app.state = AppState::multi_location;
        knowTheCustomersAddress();
        const json record = storeRecord();
        app().stores.addItem(std::make_shared<Store>(JsonReader{record}.as<Store>()));
        backend.read("Store", "bella").answer(record);
        json menu = json::array({margherita});
        for (int number = 1; number <= 15; ++number) {
            json variant = margherita;
            variant["objectId"] = variant["name"] = "Wariant " + std::to_string(number);
            menu.push_back(variant);
        }
        products.answer(menu);
        standIn("my_location");
        open("store", StoreParams{"bella"});
        phone.scrollTo("Wariant 15");
        phone.wait(1s);
        ASSERT_EQ(header().bg().alpha(), 1);
    }

    Point onTheAddress() { return centreOf("Długa 5"); }
    bool hasOpenedTheAddressForm() { return currentScene() == "my_location"; }

    /// The gap between the basket and the account buttons, where the header has no control.
    Point betweenTheHeadersButtons()
    {
        const Point account = centreOf(glyphs::person);
        return {account.x - ui().screen.toPx(18), account.y};
    }

    /// Just inside the header's bottom right corner, below the account button.
    Point atTheHeadersLowerRightCorner()
    {
        const platform::Bounds box = header().bg().contentBounds();
        const double inset = ui().screen.toPx(2);
        return {box.right - inset, box.bottom - inset};
    }

    void overAnyScreen() {}

    void showPrompt()
    {
        ASSERT_TRUE(app().app_rating.newPrompt());
        phone.wait(600ms);
    }

    Point onSuper() { return centreOf("SUPER"); }
    Point onWeak() { return centreOf("słaba"); }

    bool hasAnswered() { return !device.system().ratingPopups.empty() || !device.system().openedUrls.empty(); }

    void showPicture()
    {
        auto& popup = root().add<ImagePopup>(ui(), RemotePicture{});
        app().insertOverlay(popup);
        shown_ = popup;
        phone.wait(300ms);
    }

    void showBigCode()
    {
        auto& code = root().add<BigCode>(ui(), "4711");
        app().insertOverlay(code);
        shown_ = code;
        phone.wait(300ms);
    }

    Point inTheMiddle() { return {ui().screen.contentWidth / 2, ui().screen.contentHeight / 2}; }
    bool hasClosed() { return !shown_; }

    /// With the city field taking the typed text.
    void onTheAddressForm()
    {
        openFrom("checkout", "my_location");
        phone.tap("Miasto");
        ASSERT_TRUE(device.surface().takesText());
    }

    Point onTheCityField() { return centreOf("Miasto"); }
    /// On the city field's right end, beyond the text that takes the typing.
    Point besideTheCityText()
    {
        const auto typed = partsOf<platform::TextField>(root());
        if (typed.size() != 1)
            throw std::runtime_error("no single field takes the typing");
        const platform::Bounds text = typed.front()->contentBounds();
        return {text.right + ui().screen.toPx(4), text.center().y};
    }
    /// Beside the city field, in the margin where only the form's ground lies.
    Point onTheGround() { return {ui().screen.toPx(4), onTheCityField().y}; }
    bool hasDroppedTheField() { return !device.surface().takesText(); }

    /// Free delivery, as the store page saw it, and the menu still on its way.
    void atTheCheckout()
    {
        const json record = storeRecord();
        app().stores.addItem(std::make_shared<Store>(JsonReader{record}.as<Store>()));
        backend.read("Store", "bella").answer(record);
        app().stores.setFreeDelivery("bella", true);
        app().store_basket.addItem({.objectId = "margherita", .name = "Margherita", .price = 30});
        regulations.hold();
        open("home");
        openFrom("store", "checkout", CheckoutParams{"bella"});
        phone.scrollTo("DODAJ KOMENTARZ");
        ASSERT_FALSE(phone.shows("DARMOWEJ DOSTAWY"));
    }

    /// The menu has no free delivery, so the checkout adds its hint above the rows.
    void answerTheMenu()
    {
        products.release(json::array({margherita}));
        ASSERT_TRUE(phone.waitAWhileFor([this] { return phone.shows("DARMOWEJ DOSTAWY"); }));
    }

    Point onTheTermsTitle() { return centreOf("AKCEPTUJĘ REGULAMIN"); }
    /// A finger that slips by less than a tap allows, from the invoice row across the border onto the terms row.
    Point justInsideTheTermsRow() { return acrossTheTermsRowsTop(3); }
    Point justAboveTheTermsRow() { return acrossTheTermsRowsTop(-3); }
    Point onTheInvoiceTitle() { return centreOf("CHCESZ OTRZYMAĆ FAKTURĘ?"); }
    /// Near the start of the words, so that a row that moves in under it would take the press as one on its title.
    Point onAddingANote()
    {
        const auto box = phone.find("DODAJ KOMENTARZ");
        if (!box)
            throw std::runtime_error("nothing shows DODAJ KOMENTARZ");
        return {box->left + ui().screen.toPx(4), box->center().y};
    }
    Point onTheOrderButton() { return centreOf("zamów"); }

    bool hasTheCheckoutActed()
    {
        return phone.shows("Twoje dane firmowe") || regulations.count() > 0 ||
               phone.shows(app().strings.getKey("order_message_to_store_title")) || !phone.alertTexts().empty() ||
               currentScene() != "checkout";
    }

protected:
    Point centreOf(std::string_view text)
    {
        const auto box = phone.find(text);
        if (!box)
            throw std::runtime_error("nothing shows " + std::string{text});
        return box->center();
    }

    platform::Group& root() { return ui().platform.stage.root(); }

    /// Over the terms title, `units` below the top edge of its row.
    Point acrossTheTermsRowsTop(double units)
    {
        for (const auto* row : partsOf<ui_framework::Row>(root())) {
            if (row->title() && row->title()->text() == "AKCEPTUJĘ REGULAMIN")
                return {onTheTermsTitle().x, row->contentBounds().top + ui().screen.toPx(units)};
        }
        throw std::runtime_error("no terms row");
    }

    /// The navigation bar that holds the customer's address.
    const ui_framework::Navbar& header()
    {
        const auto bars = partsOf<AddressBar>(root());
        if (bars.size() != 1)
            throw std::runtime_error("no single address in a header");
        return dynamic_cast<const ui_framework::Navbar&>(*bars.front()->parent());
    }

    Endpoint products = backend.query("Product");
    Endpoint categories = backend.query("Category");
    Endpoint regulations = backend.read("CustomData", "mivsXKYXEG");
    platform::Ref<platform::Node> shown_;
};

const Listener listeners[] = {
    {"theFeedsAddress", &TapOwner::onTheFeed, nullptr, &TapOwner::onTheAddress, &TapOwner::betweenTheHeadersButtons,
     nullptr, &TapOwner::hasOpenedTheAddressForm},
    {"theFeedsAddressFromTheHeadersCorner", &TapOwner::onTheFeed, nullptr, &TapOwner::onTheAddress,
     &TapOwner::atTheHeadersLowerRightCorner, nullptr, &TapOwner::hasOpenedTheAddressForm},
    {"theStorePagesAddress", &TapOwner::onTheStoresPage, nullptr, &TapOwner::onTheAddress,
     &TapOwner::betweenTheHeadersButtons, nullptr, &TapOwner::hasOpenedTheAddressForm},
    {"theHappyFace", &TapOwner::showPrompt, nullptr, &TapOwner::onSuper, &TapOwner::onWeak, nullptr,
     &TapOwner::hasAnswered},
    {"theSadFace", &TapOwner::showPrompt, nullptr, &TapOwner::onWeak, &TapOwner::onSuper, nullptr,
     &TapOwner::hasAnswered},
    {"theLargePicture", &TapOwner::overAnyScreen, &TapOwner::showPicture, &TapOwner::inTheMiddle,
     &TapOwner::inTheMiddle, nullptr, &TapOwner::hasClosed},
    {"theBigCode", &TapOwner::overAnyScreen, &TapOwner::showBigCode, &TapOwner::inTheMiddle, &TapOwner::inTheMiddle,
     nullptr, &TapOwner::hasClosed},
    {"theAddressFormsGround", &TapOwner::onTheAddressForm, nullptr, &TapOwner::onTheGround,
     &TapOwner::besideTheCityText, nullptr, &TapOwner::hasDroppedTheField},
    {"theCheckoutsTermsRow", &TapOwner::atTheCheckout, nullptr, &TapOwner::onTheTermsTitle, &TapOwner::onTheOrderButton,
     &TapOwner::answerTheMenu, &TapOwner::hasTheCheckoutActed},
    {"theCheckoutsTermsRowsEdge", &TapOwner::atTheCheckout, nullptr, &TapOwner::justInsideTheTermsRow,
     &TapOwner::justAboveTheTermsRow, &TapOwner::answerTheMenu, &TapOwner::hasTheCheckoutActed},
    {"theCheckoutsInvoiceRow", &TapOwner::atTheCheckout, nullptr, &TapOwner::onTheInvoiceTitle,
     &TapOwner::onTheOrderButton, &TapOwner::answerTheMenu, &TapOwner::hasTheCheckoutActed},
    {"theCheckoutsNoteRow", &TapOwner::atTheCheckout, nullptr, &TapOwner::onAddingANote, &TapOwner::onTheOrderButton,
     &TapOwner::answerTheMenu, &TapOwner::hasTheCheckoutActed},
};

TEST_P(TapOwner, ActsOnATouchBegunOnIt)
{
    const Listener& listener = GetParam();
    (this->*listener.arrive)();
    if (listener.show)
        (this->*listener.show)();
    phone.touchDown((this->*listener.onIt)());
    phone.wait(50ms);
    phone.touchUp();
    phone.wait(1s);
    EXPECT_TRUE((this->*listener.hasActed)());
}

TEST_P(TapOwner, IgnoresATouchBegunElsewhereAndSlidOntoIt)
{
    const Listener& listener = GetParam();
    (this->*listener.arrive)();
    phone.touchDown((this->*listener.elsewhere)());
    phone.wait(50ms);
    if (listener.show)
        (this->*listener.show)();
    phone.touchMove((this->*listener.onIt)());
    phone.wait(50ms);
    phone.touchUp();
    phone.wait(1s);
    EXPECT_FALSE((this->*listener.hasActed)());
}

/// The list rows, which the checkout draws anew when an answer changes its amounts.
class TapOwnerRow : public TapOwner {};

TEST_P(TapOwnerRow, IgnoresATouchHeldWhileItIsDrawnAnew)
{
    const Listener& listener = GetParam();
    (this->*listener.arrive)();
    phone.touchDown((this->*listener.onIt)());
    phone.wait(50ms);
    (this->*listener.redraw)();
    phone.wait(1s);
    phone.touchUp();
    phone.wait(1s);
    EXPECT_FALSE((this->*listener.hasActed)());
}

const auto nameOf = [](const auto& test) { return std::string{test.param.name}; };
INSTANTIATE_TEST_SUITE_P(, TapOwner, testing::ValuesIn(listeners), nameOf);
INSTANTIATE_TEST_SUITE_P(, TapOwnerRow,
                         testing::ValuesIn(std::ranges::find_if(listeners,
                                                                [](const Listener& listener) {
                                                                    return listener.redraw != nullptr;
                                                                }),
                                           std::end(listeners)),
                         nameOf);

} // namespace
} // namespace fuvo
