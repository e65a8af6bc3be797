#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/data/requests/orders.h"
#include "app/misc/orders_button.h"
#include "platform/display/stage.h"
#include "tests/journeys/journey.h"
#include "ui_framework/ui.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The list frees the input as soon as it has loaded, which can be while the screen before it is still sliding away.
constexpr auto transitionTime = 1s;

/// A customer on the home feed who has ordered two plates of spaghetti, to collect and pay in cash.
class OrderJourney : public Journey {
protected:
    void SetUp() override
    {
        arriveOnFeed();
        app().save_data.set(saved::fastPaymentSeen, true);
        placed = placeOrder();
    }

    /// Opens the list, and sends the rating prompt away at the first visit.
    void openList()
    {
        phone().tap(glyphs::cart);
        expectScene("orders");
        phone().expect(placed.orderId);
        if (std::exchange(isFirstVisit_, false)) {
            phone().expect("Co sądzisz o");
            phone().pressBack();
            phone().expectNo("Co sądzisz o");
        }
    }

    void openDetail()
    {
        phone().wait(transitionTime);
        phone().tap("Kod odbioru: " + placed.orderId);
        expectScene("order");
    }

    /// Plays the store, once the app is ready to hear another push.
    void store(const std::vector<std::string>& action)
    {
        phone().wait(2s);
        backend.order(placed.objectId, action);
    }

    /// Gives up long before the app would refresh by itself, so only a push can have brought the dot.
    void expectDot(platform::Color color)
    {
        phone().waitUntil("the header's dot", [&] {
            const auto dot = findDot();
            return dot && dot->color() == color;
        });
    }

    [[nodiscard]] nlohmann::json record() { return backend.get("Order", placed.objectId); }

    PlacedOrder placed;

private:
    /// The one dot that shows beside the orders button.
    [[nodiscard]] const platform::Text* findDot() { return findDot(app().platform.stage.root()); }

    [[nodiscard]] static const platform::Text* findDot(const platform::Group& group)
    {
        const bool isButton = dynamic_cast<const OrdersButton*>(&group) != nullptr;
        for (const platform::Node* child : group.children()) {
            const auto* text = dynamic_cast<const platform::Text*>(child);
            if (isButton && text && text->isVisible() && text->text() == glyphs::dot)
                return text;
            if (const platform::Text* dot = child->asGroup() ? findDot(*child->asGroup()) : nullptr)
                return dot;
        }
        return nullptr;
    }

    bool isFirstVisit_ = true;
};

TEST_F(OrderJourney, TheStoreMovesAnOrderOnAndBothSidesWrite)
{
    store({"message", "Mamy tylko penne, może być?"});
    expectDot(app().ui.colors.red);
    store({"accept"});
    expectDot(app().ui.colors.blue);

    openList();
    phone().expect("odbiór za");
    phone().expect("Wartość: 62 zł");
    openDetail();
    phone().expect("● Mamy tylko penne, może być?");
    phone().tap(app().ui.fonts.icon.message.filled);
    phone().expect("Wiadomość do sprzedawcy");
    phone().wait(1s);
    phone().insertText("Tak, poproszę");
    phone().tap("wyślij");
    expectScene("orders");
    settle();
    EXPECT_EQ(record()["messageFromCustomer"].back()["message"], "Tak, poproszę");
    EXPECT_EQ(record()["messageFromStore"].back()["seen"], true);

    openDetail();
    phone().scrollTo("Tak, poproszę");
    EXPECT_FALSE(phone().shows("●"));
    phone().pressBack();
    expectScene("orders");
    settle();
    phone().wait(transitionTime);
    phone().pressBack();
    expectScene("category");

    store({"ready"});
    expectDot(app().ui.colors.green);
    openList();
    phone().expect("GOTOWE DO ODBIORU");
}

TEST_F(OrderJourney, AnOrderCanBeCancelledAgainAfterAnUndo)
{
    const auto request = [this](const std::string& option, bool asksFirst) {
        openDetail();
        phone().tap(app().ui.fonts.icon.options.filled);
        phone().tap(option);
        if (asksFirst)
            phone().answerAlert("anuluj");
        phone().expect("Prośba wysłana");
        phone().answerAlert("ok");
        expectScene("orders");
        return record()["messageFromCustomer"].back()["tag"];
    };
    openList();
    EXPECT_EQ(request("❌ Anuluj zamówienie", true), "cancel");
    EXPECT_EQ(request("Cofnij anulowanie", false), "cancel_cancel");
    EXPECT_EQ(request("❌ Anuluj zamówienie", true), "cancel");

    store({"cancel"});
    phone().suspend();
    phone().resume();
    phone().expect("POPRZEDNIE ZAMÓWIENIA");
    phone().expect("anulowane");
}

TEST_F(OrderJourney, AFinishedOrderIsOrderedAgainFromTheHistory)
{
    store({"complete"});
    app().goTo("orders_history");
    expectScene("orders_history");
    openDetail();
    phone().expect("Suma: 62 zł");
    phone().scrollAndTap("zamów ponownie");
    expectScene("store");
    phone().expect("ZAMÓW PONOWNIE");
    phone().expect("Spaghetti bolognese");
}

} // namespace
} // namespace fuvo
