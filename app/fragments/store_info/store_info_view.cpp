/*
 * Lays the page out as one list: name and address, a map button, a call button and a row whose
 * button comes from the store notification service. A row is inserted with its height already
 * worked out and a callback that draws it, so the callbacks hold copies of the values they draw
 * from. Taps go back to the fragment, which has the store's data. The fades act on the fragment's
 * whole container and report their end through a callback.
 */
#include "app/fragments/store_info/store_info_view.h"

#include "app/data/glyphs.h"
#include "app/fragments/store_info/store_info.h"
#include "app/ui/component.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

/// A row that is one large button. Sizes are design units.
struct StoreInfoView::ActionLook {
    double rowHeight;
    const char* glyph;
    double glyphSize;
    const char* label;
    double labelSize;
    // Becomes the label's y, so a larger value moves the text further down from the glyph.
    double labelDrop;
};

namespace {

constexpr Color pageColor = Color::fromBytes(242, 242, 242);
constexpr double sideMargins = 32;
constexpr double roomBelow = 50;
constexpr double nameSize = 26;
constexpr double addressSize = 16;
constexpr double buttonHeight = 58;
constexpr double buttonRadius = 6;
constexpr double bellRowHeight = 74;
constexpr double nearlyHidden = 0.01;

} // namespace

StoreInfoView::StoreInfoView(StoreInfoFragment& fragment)
    : Page(fragment, {.color = pageColor,
                      .hidesStatusbar = true,
                      .navbar = {{.fillColor = transparent, .shadow = false, .lineIsActive = false}},
                      .leaveButton = LeaveButton::close}),
      fragment_(fragment),
      list_(addList({.bottomPadding = px(roomBelow), .isBounceEnabled = true}, {.pullDownGoesBack = true}))
{
}

void StoreInfoView::addRows(const std::string& storeObjectId, const std::string& name, const std::string& address)
{
    constexpr ActionLook map{.rowHeight = 100,
                             .glyph = glyphs::mapPin,
                             .glyphSize = 60,
                             .label = "Pokaż na mapie",
                             .labelSize = 16,
                             .labelDrop = 32};
    constexpr ActionLook call{
        .rowHeight = 74, .glyph = glyphs::call, .glyphSize = 40, .label = "zadzwoń", .labelSize = 12, .labelDrop = 26};

    addName(name, address);
    addAction(map, [this] { fragment_.showOnMap(); });
    addAction(call, [this] { fragment_.call(); });
    // The id is copied into the callback, because the parameter may be gone by the time the row is
    // drawn.
    list_.insertItem({.height = px(bellRowHeight), .onRender = [this, storeObjectId](ScrollRow& row) {
                          app.services.notification_from_store.newButton(row, storeObjectId);
                      }});
    // Called after the last insert, so that the scroll size takes in all the rows.
    list_.updateScrollSize();
}

void StoreInfoView::addName(const std::string& name, const std::string& address)
{
    // Measuring and drawing use the same width. If they differed, the text could wrap into more
    // lines than the row has room for.
    const double width = screenWidth - px(sideMargins);
    const TextLook nameLook{ui.fonts.semi_bold, px(nameSize)};
    const TextLook addressLook{ui.fonts.regular, px(addressSize)};
    const auto measure = [&](const std::string& text) {
        return ui.helper.getTextHeight(text, nameLook.fontSize, nameLook.font, width);
    };
    // Captures by value, since the list keeps it after this function returns; measure is used only
    // within it and can capture by reference.
    const auto draw = [=](ScrollRow& row) {
        // y counts from the middle of the row. With a content height of 80 the name starts at -40,
        // and if it is 30 high the address starts at -10.
        const double top = -row.contentHeight / 2;
        const Text& title = addText(row, nameLook, {.text = name, .y = top, .width = width, .anchorY = 0});
        addText(row, addressLook, {.text = address, .y = top + title.height(), .width = width, .anchorY = 0});
    };
    // The address is measured in the name's larger letters, which leaves a gap under it.
    list_.insertItem({.height = measure(name) + measure(address), .onRender = draw});
}

void StoreInfoView::addAction(const ActionLook& look, std::function<void()> onTap)
{
    const ButtonOptions button{.look = Look::android,
                               .config = {.style = ButtonStyle::icon,
                                          .width = screenWidth - px(sideMargins),
                                          .height = px(buttonHeight),
                                          .cornerRadius = px(buttonRadius)},
                               .label = {.text = look.label,
                                         .fontSize = px(look.labelSize),
                                         .color = ui.colors.accent,
                                         .y = px(look.labelDrop)},
                               .icon = {.text = look.glyph, .fontSize = px(look.glyphSize), .color = ui.colors.accent}};
    // The tap handler belongs to the row, 100 units high for the map, and not to the 58-unit
    // button drawn in it.
    list_.insertItem({.height = px(look.rowHeight),
                      .onRender = [this, button](ScrollRow& row) { ui.newButton(row, button); },
                      .onTap = std::move(onTap)});
}

void StoreInfoView::fadeIn(std::function<void()> onComplete)
{
    fragment_.container.setAlpha(nearlyHidden);
    // The delay and the fade add up to 350 ms, and onComplete runs only after that; the fragment
    // unlocks the UI there.
    fragment_.container.animate({.alpha = 1, .time = 250ms, .delay = 100ms, .onComplete = std::move(onComplete)});
}

void StoreInfoView::fadeOut(std::function<void()> onComplete)
{
    // The fragment closes itself in onComplete, so the page has to stay until the alpha reaches 0.
    fragment_.container.animate({.alpha = 0, .time = 300ms, .onComplete = std::move(onComplete)});
}

} // namespace fuvo
