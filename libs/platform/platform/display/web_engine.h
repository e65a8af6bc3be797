#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/editing.h"
#include "platform/display/input.h"

class QPainter;

namespace platform {

/// A text that a web page shows.
struct PageText {
    std::string text;
    Bounds bounds;
};

/// The page behind one `WebView`. Sizes and positions are device pixels from the page's top left corner.
class WebPage {
public:
    virtual ~WebPage() = default;

    virtual void load(const std::string& url) = 0;
    virtual void resize(Size size) = 0;

    /// Draws the page from (0, 0) to its size, over white.
    virtual void paint(QPainter& painter) = 0;

    virtual void touch(TouchPhase phase, Point point) = 0;
    virtual void wheel(Point point, double scrollX, double scrollY) = 0;
    virtual void insertText(std::string_view text) = 0;
    virtual void edit(EditKey key) = 0;

    /// What is in view, for the driver.
    [[nodiscard]] virtual std::vector<PageText> texts() const { return {}; }
};

/// What a page reports. Both may be called at any time, inside or outside an event: neither runs the app's code at
/// once.
struct WebPageListener {
    std::function<void(const std::string& url)> onUrlRequest;
    std::function<void()> onPictureChanged;
};

/// Makes web pages. It is first asked when a `WebView` first loads an address.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    [[nodiscard]] virtual std::unique_ptr<WebPage> openPage(WebPageListener listener) = 0;
};

} // namespace platform
