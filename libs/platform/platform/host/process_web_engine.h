#pragma once

#include <string>

#include "platform/display/web_engine.h"

namespace platform {

/// Runs each web page in a process of its own, so that the app pays for a browser engine only while it shows a page
/// and outlives that engine's crash.
class ProcessWebEngine final : public WebEngine {
public:
    /// `displayScale` is the number of device pixels to one pixel of a page's layout.
    ProcessWebEngine(std::string program, double displayScale);

    [[nodiscard]] std::unique_ptr<WebPage> openPage(WebPageListener listener) override;
    [[nodiscard]] bool hasOpenPage() const { return openPages_ > 0; }

private:
    class Page;

    std::string program_;
    double displayScale_;
    int openPages_ = 0;
};

} // namespace platform
