#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "app/screen/page.h"

namespace fuvo {

class Fragment;

/// An overlay that presents one thing over the whole screen: a list from the top edge down, under an opaque status bar,
/// a close button, and a wide action button that starts hidden. Pulling the list down closes it, and its loader locks
/// input.
class DetailPage : public Page {
public:
    /// How long after it opens the page gets its blank last row.
    static constexpr auto fillerDelay = std::chrono::milliseconds{200};

    /// A blank last row, which makes the list at least half a screen's width longer than the screen.
    void fillMissingScrollSpace();

    void fadeIn(std::function<void()> onDone = {});

protected:
    DetailPage(Fragment& owner, ui_framework::TouchCallback onAction, std::optional<platform::Color> color = {});
    ~DetailPage() = default;

    /// Fades the overlay away while it sinks by `drop`.
    void fadeOut(double drop, std::function<void()> onDone);

    ui_framework::ScrollView& list;
    ui_framework::Button& button;

private:
    platform::Group& overlay_;
};

} // namespace fuvo
