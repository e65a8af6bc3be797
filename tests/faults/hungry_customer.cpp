/*
 * Plays a customer who reads the visible texts and the current scene, then does the one thing that
 * fits them. Each step works on a snapshot of the texts taken at its start, so the helpers see the
 * screen as it was before any tap of that step. No progress is remembered between steps; the next
 * action follows from what the app shows, which lets the customer carry on after a failure.
 */
#include "tests/faults/hungry_customer.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/core/utf8.h"
#include "tests/faults/town_phone.h"

namespace fuvo {
namespace {

constexpr int mostSteps = 60;
constexpr auto restBeforeLifting = 800ms; // So that the list is not flung.
constexpr auto bounceTime = 600ms;

} // namespace

void HungryCustomer::order()
{
    // The app comes to rest before every look at the scene, including the first. After 60 steps
    // without arrival the next look throws.
    for (int step = 0; town_.comeToRest(), !hasArrived(); ++step) {
        if (step == mostSteps)
            throw std::runtime_error("the customer gets no further than " + town_.describeScreen());
        takeStep();
    }
}

bool HungryCustomer::hasArrived() const
{
    return town_.currentScene() == "thank_you";
}

// An alert and the payment page are checked before the scene, which can be any scene underneath
// them. An unlisted scene is left with the back button. The thank-you branch serves callers that
// go on after the order, since order stops there.
void HungryCustomer::takeStep()
{
    texts_ = visibleTexts(town_.device.stage());
    const std::string scene = town_.currentScene();
    if (town_.device.systemUi().shownAlert())
        answerAlert();
    else if (town_.showsPaymentPage())
        town_.pay(town_.settings.payment.success_marker);
    else if (scene == "splash")
        startOver();
    else if (scene == "start_search_type")
        tap("START");
    else if (scene == "my_location")
        enterAddress();
    else if (scene == "store")
        fillBasket();
    else if (scene == "checkout")
        checkOut();
    else if (scene == "thank_you")
        tap("Twoje zamówienia");
    else if (scene != "start_section" && scene != "category" && scene != "home")
        town_.phone.pressBack();
    else if (!tap(scene == "start_section" ? "Wszystko" : "PIZZERIA BELLA"))
        lookFurther();
}

void HungryCustomer::answerAlert()
{
    town_.phone.answerAlert(town_.device.systemUi().shownAlert()->buttons.front());
}

void HungryCustomer::enterAddress()
{
    // One field is filled per step. A field whose text is already on the screen is passed over, so
    // repeated steps move on to the next.
    if (fill("Miasto", "Kraków") || fill("Ulica", "Długa") || fill("Nr budynku", "5") || fill("Tel.", "600100200"))
        return;
    const auto* terms = find("akceptuje regulamin");
    // The control beside the terms has no text to search for, so the tap goes 40 units from the
    // right edge at the height of the terms. It is made only while consent is missing.
    if (terms && !town_.app().agreements.getTempAgreementState(Agreement::regulation_and_privacy_policy))
        town_.phone.tapAt({town_.device.stage().width() - town_.app().ui.screen.toPx(40), terms->bounds.center().y});
    else if (!tap("Zapisz"))
        town_.phone.pressBack();
}

void HungryCustomer::fillBasket()
{
    if (tap("DODAJ DO KOSZYKA") || tap("PRZEJDŹ DO KASY"))
        return;
    // Matching accepts parts of a text, so "KOSZYK" would also hit "DODAJ DO KOSZYKA"; that label
    // has already been tried by now.
    if (!tap(town_.app().store_basket.isBasketEmpty() ? "Spaghetti bolognese" : "KOSZYK"))
        lookFurther();
}

void HungryCustomer::checkOut()
{
    // Both words together mark the question that confirms the order, so it is answered before
    // anything else on this screen.
    if (find("anuluj") && tap("zamów"))
        return;
    if (find("Opcje płatności") && tap(payment_ == PaymentMethod::cash ? "Gotówką" : "BLIK"))
        return;
    // Tapping the method that is not wanted opens the choice, and a later step picks the right
    // one. The order button is tried only when neither the phone number nor the method needs
    // attention.
    if (!tap("podaj numer telefonu") && !tap(payment_ == PaymentMethod::cash ? "BLIK" : "Gotówką") && !tap("zamów:"))
        town_.phone.pressBack();
}

void HungryCustomer::startOver()
{
    town_.phone.suspend();
    town_.phone.resume();
    town_.device.advance(1s);
}

// Ignores case and accepts a part of a text, but only of texts that are wholly visible. The last
// match wins. The pointer leads into texts_ and is valid until the next step replaces the
// snapshot.
const platform::VisibleText* HungryCustomer::find(std::string_view text) const
{
    const std::string wanted = platform::utf8::lower(text);
    for (const platform::VisibleText& shown : texts_ | std::views::reverse) {
        if (shown.isWhole && platform::utf8::lower(shown.text).find(wanted) != std::string::npos)
            return &shown;
    }
    return nullptr;
}

bool HungryCustomer::tap(std::string_view text)
{
    const auto* target = find(text);
    if (target)
        town_.phone.tapAt(target->bounds.center());
    return target;
}

bool HungryCustomer::fill(std::string_view placeholder, std::string_view text)
{
    // Unlike find, this needs the placeholder's exact text.
    const auto field = std::ranges::find(texts_, placeholder, &platform::VisibleText::text);
    if (field == texts_.end() || find(text))
        return false;
    town_.phone.tapAt(field->bounds.center());
    town_.device.advance(200ms);
    // Selecting everything first makes the inserted text replace what the field holds.
    town_.phone.edit(platform::EditKey::selectAll);
    town_.phone.insertText(text);
    return true;
}

void HungryCustomer::lookFurther()
{
    const platform::Stage& stage = town_.device.stage();
    // The finger moves from three quarters of the height up to one quarter, so a stage 800 high is
    // dragged by 400.
    town_.phone.touchDown({stage.centerX(), stage.height() * 0.75});
    for (const double share : {0.7, 0.5, 0.25})
        town_.phone.touchMove({stage.centerX(), stage.height() * share});
    town_.device.advance(restBeforeLifting);
    town_.phone.touchUp();
    town_.device.advance(bounceTime);
    // The same texts as at the start of the step mean that the list did not move. The bounce has
    // to be over before this comparison.
    if (visibleTexts(stage) == texts_)
        town_.phone.pressBack();
}

} // namespace fuvo
