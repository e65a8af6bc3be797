/*
 * Plays a customer's steps against the running app, as touches and typed text found by the labels
 * on the screen. The steps build on one another: arriveOnFeed has to come first, enterStore and
 * leaveStore then go between the feed and a store, and orderPizza fills the basket before it pays.
 * After a step that changes the scene, expectScene holds the script until the next one is ready.
 */
#include "customer.h"

#include "app/app.h"
#include "ui_framework/ui.h"

namespace bench {

using namespace std::chrono_literals;
using platform::Point;
using platform::TouchPhase;

namespace {

constexpr auto searchGlyph = "\uF4A4";
constexpr auto frame = 16ms;

/// A scene takes input as soon as it has loaded, which may be before it has slid in.
constexpr auto slide = 800ms;

// A `direction` of -1 moves the finger up, which scrolls towards the list's end; 1 moves it down.
// Four moves of 80 pixels take it from 1400 to 1080 or to 1720.
void throwList(LiveApp& app, double direction)
{
    constexpr int framesOfAThrow = 4;
    constexpr double pixelsPerFrame = 80;
    constexpr auto flight = 600ms;

    Point finger{300, 1400};
    app.touch(TouchPhase::began, finger);
    for (int step = 0; step < framesOfAThrow; ++step) {
        // Time has to pass between the moves, or the finger would cover the whole distance in an
        // instant.
        app.phone().wait(frame);
        finger.y += direction * pixelsPerFrame;
        app.touch(TouchPhase::moved, finger);
    }
    app.touch(TouchPhase::ended, finger);
    // Lets the list run on before the next throw or check.
    app.phone().wait(flight);
}

void saveAddress(platform::Driver& phone)
{
    phone.tap("Zapisz");
    phone.answerAlert("potwierdzam");
}

void fillBasket(LiveApp& app)
{
    platform::Driver& phone = app.phone();
    phone.tap(searchGlyph);
    app.expectScene("stores");
    phone.type("szukaj", "Pizzeria");
    phone.wait(1s);
    phone.tap("Pizzeria Bella Wisła");
    app.expectScene("store");
    // These choices make up the price that payInCash looks for on the order button, so the two
    // have to change together.
    for (const std::string_view choice : {"Margherita", "42 cm", "Grube", "Pieczarki"}) {
        phone.wait(1s);
        phone.scrollTo(choice);
        phone.tap(choice);
    }
    phone.tap("DODAJ DO KOSZYKA");
    phone.expectNo("DODAJ DO KOSZYKA");
}

void payInCash(LiveApp& app)
{
    platform::Driver& phone = app.phone();
    phone.tap("KOSZYK");
    phone.tap("PRZEJDŹ DO KASY");
    app.expectScene("checkout");
    phone.tap("podaj numer telefonu");
    app.expectScene("my_location");
    phone.type("tel.", "600100200");
    saveAddress(phone);
    app.expectScene("checkout");
    phone.tap("BLIK");
    phone.tap("Gotówką");
    phone.wait(600ms);
    phone.tap("zamów: 50.5 zł");
    app.expectScene("thank_you");
    phone.expectNo("Zamówione!");
}

} // namespace

void arriveOnFeed(LiveApp& app)
{
    platform::Driver& phone = app.phone();
    phone.tap("START");
    app.expectScene("start_section");
    phone.scrollTo("Wszystko");
    phone.tap("Wszystko");
    app.expectScene("my_location");

    const ui_framework::Screen& screen = app.app().ui.screen;
    // Taps near the right edge, level with the label, rather than on the label itself.
    phone.tapAt({screen.contentWidth - screen.toPx(40), phone.find("akceptuje regulamin").value().center().y});
    phone.type("Miasto", "Kraków");
    phone.type("Ulica", "Długa");
    phone.type("Nr budynku", "5");
    saveAddress(phone);
    app.expectScene("category");
}

// The point is where the card stands now, so it holds only while the feed is not scrolled.
Point findDelicatessen(LiveApp& app)
{
    arriveOnFeed(app);
    app.phone().wait(1s);
    app.phone().scrollTo(delicatessen);
    app.expectScene("category");
    return app.phone().find(delicatessen).value().center();
}

// Holds the finger down for two frames, 32 ms.
void tap(LiveApp& app, Point point)
{
    app.touch(TouchPhase::began, point);
    app.phone().wait(2 * frame);
    app.touch(TouchPhase::ended, point);
}

void enterStore(LiveApp& app, Point card)
{
    tap(app, card);
    app.phone().wait(slide);
    app.expectScene("store");
}

void leaveStore(LiveApp& app)
{
    app.pressBack();
    app.phone().wait(slide);
    app.expectScene("category");
}

void flingToAndFro(LiveApp& app, int throws, int rounds)
{
    // Even legs go towards the end and odd ones back, so 2 rounds of 3 throws make 4 legs and 12
    // throws.
    for (int leg = 0; leg < 2 * rounds; ++leg) {
        const auto before = app.phone().texts();
        for (int count = 0; count < throws; ++count)
            throwList(app, leg % 2 == 0 ? -1 : 1);
        // A leg that leaves the same texts on the screen has moved nothing, and timing it would
        // measure a list at rest. A leg of 0 throws would normally end here too.
        if (app.phone().texts() == before)
            throw std::logic_error("the list did not scroll");
    }
}

void orderPizza(LiveApp& app)
{
    fillBasket(app);
    payInCash(app);
}

} // namespace bench
