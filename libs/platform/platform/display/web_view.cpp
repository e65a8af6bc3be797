/*
 * Shows a web page as a display object by passing size, touches, wheel, typing and painting on to
 * a `WebPage`, which the stage's web engine makes on the first accepted `request`. Until then the
 * view is a white box that still takes touches. Screen points are converted to the page's top left
 * origin on the way in, and the page's text bounds are converted back on the way out. Addresses
 * that the page reports reach listeners through a timer.
 */
#include "platform/display/web_view.h"

#include "platform/core/utf8.h"
#include "platform/display/internal/canvas.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"
#include "platform/display/web_engine.h"

namespace platform {

WebView::WebView(Placement placement, const Options& options) : Node(placement)
{
    setPosition(options.x, options.y);
    setAnchor(options.anchorX, options.anchorY);
    setSize(options.width, options.height);

    onTouch([this](const TouchEvent& event) { return followTouch(event); });
    onTap([](const TapEvent&) { return true; });
    onWheel([this](const WheelEvent& event) {
        if (page_)
            page_->wheel(toPage({event.x, event.y}), event.scrollX, event.scrollY);
        return true;
    });
}

// Defined here, where `WebPage` is a complete type, because the `unique_ptr` must be able to
// delete it.
WebView::~WebView() = default;

void WebView::request(const std::string& url)
{
    // Lower case serves the scheme check only. The page gets the address as given, since paths can
    // depend on case.
    const std::string address = utf8::lower(url);
    if (isRemoved() || !(address.starts_with("http://") || address.starts_with("https://")))
        return;
    if (!page_)
        openPage();
    page_->load(url);
}

void WebView::openPage()
{
    // The timer holds its own copy of the address, because the reference need not outlive the
    // page's call.
    const auto reportLater = [this](const std::string& url) {
        // Booked inside an event, because a host looks for new timers when an event ends.
        EventLoop& loop = stage().loop();
        loop.dispatch([&] { loop.after(Milliseconds{0}, lifetime, [this, url] { urlRequests_.emit(url); }); });
    };
    page_ = stage().parts().webEngine.openPage({.onUrlRequest = lifetime.guard(reportLater),
                                                .onPictureChanged = lifetime.guard([this] { markForPainting(); })});
    page_->resize({width(), height()});
}

Handle WebView::onUrlRequest(std::function<void(const std::string& url)> listener)
{
    return urlRequests_.subscribe(lifetime, std::move(listener));
}

std::vector<PageText> WebView::pageTexts() const
{
    std::vector<PageText> texts = page_ ? page_->texts() : std::vector<PageText>{};
    const Bounds box = anchoredBox();
    // Shifts by the box's corner and cuts off what lies outside. In a box whose left edge is at
    // -100, a text at 10 on the page lands at -90.
    for (PageText& text : texts)
        text.bounds = Transform{.dx = box.left, .dy = box.top}.mapBox(text.bounds).intersected(box);
    return texts;
}

void WebView::paintOn(Canvas& canvas) const
{
    // Fills the whole box even without a page, as `opaqueBounds` promises.
    canvas.fillBox(anchoredBox(), 0, white);
    if (page_)
        canvas.drawPage(*page_, anchoredBox());
}

void WebView::applySize(std::optional<double> newWidth, std::optional<double> newHeight)
{
    Node::applySize(newWidth, newHeight);
    if (page_)
        page_->resize({width(), height()});
}

void WebView::insertText(std::string_view text)
{
    // There is a page by now: the view takes the keyboard only in `followTouch`, after its check
    // for one, and `page_` is not reset afterwards.
    page_->insertText(text);
}

void WebView::edit(EditKey key)
{
    page_->edit(key);
}

bool WebView::followTouch(const TouchEvent& event)
{
    if (!page_)
        return true;
    if (event.phase == TouchPhase::began) {
        stage().setTouchFocus(this);
        stage().parts().keyboard.giveTo(*this, lifetime);
    }
    // A touch that has lost the focus to another object no longer reaches the page.
    if (stage().touchFocus() == this)
        page_->touch(event.phase, toPage({event.x, event.y}));
    return true;
}

Point WebView::toPage(Point onScreen) const
{
    const Point local = contentToLocal(onScreen);
    return {local.x - anchoredBox().left, local.y - anchoredBox().top};
}

} // namespace platform
