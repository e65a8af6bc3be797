#include "app/scenes/order/order_contact.h"

#include <map>

#include "app/app.h"
#include "app/data/requests/orders.h"
#include "app/misc/failure_toast.h"
#include "app/misc/outside_links.h"
#include "app/scenes/order/order_help.h"
#include "app/scenes/order/order_state.h"
#include "app/scenes/order/order_thread.h"
#include "platform/display/system_ui.h"
#include "platform/services/system.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/input_popup.h"
#include "ui_framework/ui/select.h"

namespace fuvo {

using namespace ui_framework;

/// A message, a request to cancel or its undoing, that the store may not have yet. Its id stays with its text, so that
/// a send whose answer was lost and the sends after it come to the store as one message.
struct UnsentMessage {
    std::string text;
    std::string id;
};

namespace {

std::string titleOf(OrderOption option, const app_framework::Strings& strings)
{
    switch (option) {
    case OrderOption::addTableNumber:
        return "➕ Dodaj numer stolika";
    case OrderOption::addRoomNumber:
        return "➕ Dodaj numer pokoju";
    case OrderOption::undoCancel:
        return "Cofnij anulowanie";
    case OrderOption::cancel:
        return strings.getKey("order_cancel");
    }
    return {};
}

/// What the customer sent to the store and was not delivered, by order: a message for the next time the box opens, a
/// request about cancelling for the next tap.
struct UnsentMessages {
    std::map<std::string, std::map<std::string, UnsentMessage, std::less<>>, std::less<>> byOrder;
};

/// A request to cancel and its undoing take turns in one place: once the store has the other, a tap is a new request,
/// even where the answer to the one before it was lost.
std::string_view placeOf(std::string_view tag)
{
    return tag == message_tags::undoCancel ? message_tags::cancel : tag;
}

} // namespace

OrderContact::OrderContact(App& app, OrderPtr order, platform::Owner screen, std::function<void()> onSent)
    : app_(app), order_(std::move(order)), screen_(std::move(screen)), onSent_(std::move(onSent))
{
}

void OrderContact::sendMessage()
{
    const auto confirm = [self = shared_from_this()](const InputPopupValues& values) {
        self->send(values.front().text, message_tags::message);
    };
    app_.ui.inputPopup.create(app_.lifetime,
                              {.title = {.text = app_.strings.getKey("order_message_to_store")},
                               .input = {{.placeholder = {.text = app_.strings.getKey("word_message")},
                                          .text = unsentOf(message_tags::message).text}},
                               .cancel = {.text = "Anuluj"},
                               .confirm = {.text = app_.strings.getKey("btn_send"), .touchCallback = confirm}});
}

void OrderContact::showOptions()
{
    SelectOptions sheet{.title = {.text = app_.strings.getKey("word_options")}};
    for (const OrderOption option : optionsOf(*order_))
        sheet.items.push_back({.title = titleOf(option, app_.strings), .payload = option});
    sheet.callback = [self = shared_from_this()](const SelectChoice& choice) {
        const auto option = std::any_cast<OrderOption>(choice.data.payload);
        if (option == OrderOption::cancel)
            self->requestCancel();
        else if (option == OrderOption::undoCancel)
            self->requestUndoCancel();
    };
    app_.ui.select.create(app_.lifetime, std::move(sheet));
}

void OrderContact::showHelpOptions()
{
    ask("Zgłoś problem", "Z czym wystąpił problem?",
        {{"dostawa/odbiór", [this] { advise(handOverAdvice(*order_)); }},
         {"zamówiony produkt", [this] { advise(productAdvice(*order_)); }},
         {"działanie aplikacji", [this] { app_.platform.system.openUrl(app_.config.app_suggestions_form_url); }}});
}

void OrderContact::callStore()
{
    callNumber(storeContactOf(*order_).phone_number);
}

void OrderContact::requestCancel()
{
    const auto cancel = [this] {
        send(app_.strings.getKey("order_cancel_request"), message_tags::cancel,
             app_.strings.getKey("order_cancel_request_was_sent"));
    };
    ask("Anuluj zamówienie",
        "Jesteś pewień że chcesz anulowac zamówienie? W razie problemów z zamówieniem najpier zadzwoń do sprzedawcy "
        "aby wyjaśnić sytuację.",
        {{"zadzwoń", [this] { callStore(); }}, {"anuluj", cancel}, {"nic"}});
}

void OrderContact::requestUndoCancel()
{
    send("Cofam anulowanie zamówienia, proszę o przygotowanie mojego zamówienia.", message_tags::undoCancel,
         "Twoja prośba o cofnięcie anulacji zamówienia została wysłana.");
}

void OrderContact::advise(const HelpAdvice& advice)
{
    ask(advice.title, advice.message,
        {{"zadzwoń", [this, number = advice.phoneNumber] { callNumber(number); }}, {"zamknij"}});
}

void OrderContact::callNumber(const std::string& number)
{
    dial(app_.platform.system, app_.strings, app_.lifetime, number);
}

void OrderContact::send(std::string message, std::string_view tag, std::string confirmation)
{
    // Kept until the store has it: a message box has closed already, and a failed send would lose the text. A changed
    // text is another message, and so is one sent after the store has the last.
    UnsentMessage& unsent = unsentOf(tag);
    if (unsent.id.empty() || unsent.text != message)
        unsent = {.text = std::move(message), .id = app_.helper.guidGenerate().value_or("")};

    const auto stopWaiting = [&app = app_] { app.platform.systemUi.setActivityIndicator(false); };
    const auto succeed = [stopWaiting, self = shared_from_this(), tag, confirmation = std::move(confirmation)] {
        stopWaiting();
        self->unsentOf(tag) = {};
        self->finish(confirmation);
    };
    const auto fail = [stopWaiting, &app = app_] {
        stopWaiting();
        showFailureToast(app.ui, app.strings);
    };

    app_.platform.systemUi.setActivityIndicator(true);
    app_.api.get(requests::sendMessageToOrder, app_.lifetime,
                 {.tag = "sendMessageToOrder",
                  .query = {.storeObjectId = order_->storeObjectId,
                            .orderObjectId = order_->objectId,
                            .messageFromCustomer = {.message = unsent.text,
                                                    .time = app_.platform.clock.now(),
                                                    .tag = std::string{tag},
                                                    .id = unsent.id},
                            .orderId = order_->orderId},
                  .onSuccess = succeed,
                  .onError = fail,
                  .onAbandoned = stopWaiting});
}

UnsentMessage& OrderContact::unsentOf(std::string_view tag)
{
    return app_.remembered<UnsentMessages>().byOrder[order_->objectId][std::string{placeOf(tag)}];
}

void OrderContact::finish(const std::string& confirmation)
{
    if (!screen_.isAlive())
        return;
    if (confirmation.empty())
        return onSent_();
    app_.platform.systemUi.showAlert(screen_, {.title = app_.strings.getKey("order_cancel_request_sent"),
                                               .message = confirmation,
                                               .buttons = {"ok"},
                                               .onAnswer = [onSent = onSent_](int) { onSent(); }});
}

void OrderContact::ask(std::string title, std::string message, std::vector<Answer> answers)
{
    platform::SystemAlert alert{.title = std::move(title), .message = std::move(message)};
    for (const Answer& answer : answers)
        alert.buttons.push_back(answer.button);
    alert.onAnswer = [keptAlive = shared_from_this(), answers = std::move(answers)](int button) {
        if (const auto& action = answers.at(button - 1).action)
            action();
    };
    app_.platform.systemUi.showAlert(app_.lifetime, std::move(alert));
}

} // namespace fuvo
