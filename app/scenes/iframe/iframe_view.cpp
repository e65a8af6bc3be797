/*
 * Lays a web view under the bars, filling the rest of the screen, and loads the given address in
 * it.
 */
#include "app/scenes/iframe/iframe_view.h"

#include "platform/display/web_view.h"

namespace fuvo {

IframeView::IframeView(Screen& scene, const std::string& url)
    : Page(scene, {.statusbar = lightStatusbar(scene), .navbar = {{.title = ""}}})
{
    // The view is not even created for an empty address.
    if (url.empty())
        return;
    const double top = barsHeight();
    auto& page = content.add<platform::WebView>(
        {.y = top, .width = screenWidth, .height = screenHeight - top, .anchorX = 0, .anchorY = 0});
    page.request(url);
}

} // namespace fuvo
