/*
 * Covers the screen with a web view under a status bar strip and a navigation bar, and reports the
 * addresses it requests through the caller's callback. The constructor stacks the parts from the
 * top down, each placed by the height of those above it, and close takes the whole group away.
 */
#include "app/misc/payment_page.h"

#include "platform/display/shape.h"
#include "platform/display/web_view.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/statusbar.h"

namespace fuvo {

using namespace ui_framework;

PaymentPage::PaymentPage(platform::Placement placement, Ui& ui, Options options) : Group(placement), ui_(ui)
{
    const double width = ui.screen.contentWidth;
    const double height = ui.screen.contentHeight;
    // Added first, so that it lies under the other parts and keeps touches from the screen below.
    add<platform::Rect>({.width = width, .height = height, .anchorX = 0, .anchorY = 0}).swallowTouches();

    const double statusbarHeight =
        ui.newStatusbar(*this, {.color = ui.colors.accent, .mode = StatusbarMode::lite}).height();

    ButtonOptions abort{
        .config = {.style = ButtonStyle::flat, .touchCallback = std::move(options.onAbort)},
        .label = {.text = "przerwij płatność"},
    };
    Navbar& navbar = ui.newNavbar(
        *this, {.title = "", .fillColor = ui.colors.white, .buttons = NavbarButtons{.right = {std::move(abort)}}});
    // The bar is placed by its middle, hence the half height.
    navbar.setPosition(width / 2, statusbarHeight + navbar.barHeight() / 2);

    const double top = statusbarHeight + navbar.barHeight();
    auto& web = add<platform::WebView>({.y = top, .width = width, .height = height - top, .anchorX = 0, .anchorY = 0});
    // The listener is set before the request, so that it hears the first address too.
    web.onUrlRequest(std::move(options.onUrl));
    web.request(options.url);
    navbar.toFront();
}

void PaymentPage::close()
{
    // Only a new strip changes the system's bar, and the screen below made its own long ago.
    ui_.newStatusbar(*this, {});
    remove();
}

} // namespace fuvo
