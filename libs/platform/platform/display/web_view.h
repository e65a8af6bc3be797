#pragma once

#include <functional>
#include <string>

#include "platform/display/node.h"

namespace platform {

/// A web page inside the app.
class WebView : public Node {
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

    /// Loads an http or https address.
    void request(const std::string& url);

    /// Hears every address that the view is about to load, redirects included, never inside `request`.
    Handle onUrlRequest(std::function<void(const std::string& url)> listener);
};

} // namespace platform
