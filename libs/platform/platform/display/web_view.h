#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/keyboard.h"
#include "platform/display/node.h"

namespace platform {

class WebPage;
struct PageText;

/// A web page inside the app.
class WebView : public Node, private KeyboardClient {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double anchorX = 0.5;
        double anchorY = 0.5;
    };

    WebView(Placement placement, const Options& options);
    ~WebView() override;

    /// Loads an http or https address.
    void request(const std::string& url);

    /// Hears every address that the view is about to load, redirects included, never inside `request`.
    Handle onUrlRequest(std::function<void(const std::string& url)> listener);

    /// The texts that the page has in view, in this object's own coordinates.
    [[nodiscard]] std::vector<PageText> pageTexts() const;

    [[nodiscard]] std::optional<Bounds> opaqueBounds() const override { return anchoredBox(); }
    void paintOn(Canvas& canvas) const override;

protected:
    void applySize(std::optional<double> width, std::optional<double> height) override;

private:
    void insertText(std::string_view text) override;
    void edit(EditKey key) override;

    void openPage();
    bool followTouch(const TouchEvent& event);
    [[nodiscard]] Point toPage(Point onScreen) const;

    Signal<void(const std::string&)> urlRequests_;
    std::unique_ptr<WebPage> page_;
};

} // namespace platform
