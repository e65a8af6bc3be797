#pragma once

#include <functional>
#include <string>

#include "app/screen/page.h"
#include "ui_framework/ui/input.h"

namespace fuvo {

/// A page with one column of fields and buttons, which look the same on every phone. Each `add` goes under the last.
class FormPage : public Page {
protected:
    FormPage(Screen& owner, PageOptions options);
    ~FormPage() = default;

    ui_framework::StackPanel& column;
    /// The screen's width less its margins.
    const double columnWidth;

    platform::Node& addLogo();
    ui_framework::Input& addEmailField();
    ui_framework::Input& addPasswordField();
    ui_framework::Button& addFilledButton(std::string label, std::function<void()> onTouch);
    ui_framework::Button& addFlatButton(std::string label, std::function<void()> onTouch);

private:
    ui_framework::Input& addField(std::string placeholder, ui_framework::InputConfig field);
    ui_framework::Button& addButton(ui_framework::ButtonOptions button);

    const double controlWidth_;
};

} // namespace fuvo
