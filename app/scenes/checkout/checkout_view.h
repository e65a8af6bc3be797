#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/misc/basket_item.h"
#include "app/screen/page.h"
#include "app/ui/checkout_rows.h"
#include "platform/display/text_field.h"
#include "ui_framework/ui/row_options.h"
#include "ui_framework/ui/select_options.h"

namespace fuvo {

/// The order form as a list of rows under a floating order button, and the sheets and popups that edit it.
class CheckoutView : public Page {
public:
    using Action = std::function<void()>;

    enum class Hint { warning, information };

    /// A popup with one text field.
    struct Question {
        std::string title;
        std::string placeholder;
        std::string text;
        platform::InputType inputType = platform::InputType::text;
        std::function<void(const std::string&)> onSave;
    };

    explicit CheckoutView(Screen& scene);

    /// The list stays where it was scrolled to.
    void removeAllItems();
    void addHint(Hint kind, std::string message);
    void addStoreInfo(const std::string& name, std::string description);
    /// The style names the row for `setTitle`.
    void addItem(CheckoutRowParams row, Action onTap);
    void addSwitchRow(std::string title, bool isOn, Action onTitleTap, Action onSwitchTap);
    void addNote(std::string note, Action onTap);
    void addSummary(const std::vector<std::string>& lines);
    void addOrderItems(const BasketItems& rows);
    /// Ends the list, leaving room for the button.
    void showButton(std::string label, Action onTap);
    /// A waiting button spins in place of its label and takes no tap, also after `showButton` put up another.
    void setButtonWaiting(bool isWaiting);

    /// These two change one row in place; the first also ends its highlight.
    void setTitle(CheckoutRowStyle row, std::string title);
    void setNote(std::string note);

    void ask(Question question);
    void showSelect(ui_framework::SelectOptions options);

    /// A single choice among `values`, each of which `describe` turns into a row.
    template <class Value, class Describe, class OnPick>
    void choose(std::string title, const std::vector<Value>& values, Describe describe, OnPick onPick)
    {
        ui_framework::SelectOptions options{.title = {.text = std::move(title)}};
        for (const Value& value : values)
            options.items.push_back(describe(value));
        options.callback = [values, onPick](const ui_framework::SelectChoice& choice) {
            onPick(values.at(static_cast<std::size_t>(choice.index - 1)));
        };
        showSelect(std::move(options));
    }

private:
    /// The two taps of a switch row: on its title, and on its switch.
    struct SplitTaps {
        Action onTitle;
        Action onSwitch;
    };

    void addSpace(int units);
    void addRow(ui_framework::RowOptions row, double height);
    void drawNote(ui_framework::ScrollRow& row);
    void onRowTouch(const ui_framework::RowTouchEvent& event);
    void showWaiting();

    ui_framework::ScrollView& list_;
    platform::Ref<ui_framework::Button> button_;
    bool isButtonWaiting_ = false;
};

} // namespace fuvo
