/*
 * Builds forms from one column of controls with a common width and look. The named `add` methods
 * choose only what sets a control apart, then pass it to `addField` or `addButton`, which set the
 * shared values and append it. A new kind of control should take the same path to match the rest.
 */
#include "app/screen/form_page.h"

#include <algorithm>

#include "app/config/config.h"
#include "platform/display/picture.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double spacing = 12;
constexpr double sideMargin = 16;
constexpr double widestControl = 380;
constexpr double logoSize = 112;

} // namespace

FormPage::FormPage(Screen& owner, PageOptions options)
    : Page(owner, std::move(options)),
      column(addColumn(spacing)),
      columnWidth(screenWidth - 2 * px(sideMargin)),
      controlWidth_(std::min(columnWidth, px(widestControl)))
{
}

Node& FormPage::addLogo()
{
    return column.insert(
        column.add<Picture>({.file = {config.app.logo_filename}, .width = px(logoSize), .height = px(logoSize)}));
}

Input& FormPage::addEmailField()
{
    return addField("email", {.inputType = InputType::email});
}

Input& FormPage::addPasswordField()
{
    return addField("hasło", {.isSecure = true});
}

Button& FormPage::addFilledButton(std::string label, std::function<void()> onTouch)
{
    return addButton(
        {.config = {.style = ButtonStyle::raisedFill, .color = ui.colors.accent, .touchCallback = std::move(onTouch)},
         .label = {.text = std::move(label)}});
}

Button& FormPage::addFlatButton(std::string label, std::function<void()> onTouch)
{
    return addButton({.config = {.style = ButtonStyle::flat, .touchCallback = std::move(onTouch)},
                      .label = {.text = std::move(label)}});
}

Input& FormPage::addField(std::string placeholder, InputConfig field)
{
    // Width and alignment replace the caller's; the input type and the secure flag stay.
    field.width = controlWidth_;
    field.align = Align::center;
    return column.insert(ui.newInput(
        column, {.look = Look::android, .config = std::move(field), .placeholder = {.text = std::move(placeholder)}}));
}

Button& FormPage::addButton(ButtonOptions button)
{
    button.look = Look::android;
    button.config.width = controlWidth_;
    return column.insert(ui.newButton(column, std::move(button)));
}

} // namespace fuvo
