#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.h"
#include "ui_framework/overlays.h"
#include "ui_framework/widgets_fwd.h"

namespace ui_framework {

class Ui;

/// `info` is an info block with an "ok" button. `list` is a title, a few rows and two buttons, and puts itself into the
/// overlay layer.
enum class InformationStyle { info, list };

struct InformationItem {
    std::string title;
    std::string description;
};

struct InformationPopupOptions {
    struct Accept {
        std::string label;    ///< Of the `list` style.
        bool isActive = true; ///< Of the `info` style.
    };

    InformationStyle style = InformationStyle::info;
    std::string title;
    std::optional<std::string> description;
    std::string image;
    std::vector<InformationItem> items;
    Accept accept;
    std::string cancel; ///< The cancel button's label.

    /// Runs when the popup is gone. Only the two buttons of a list give a result.
    std::function<void(std::optional<bool> isAccepted)> callback;
};

/// The card's width and its centre.
struct InformationPopupSettings {
    double width = 0;
    double x = 0;
    double y = 0;
};

/// A modal card that fades out when it is closed.
class InformationPopup : public platform::Group, public Overlay {
public:
    InformationPopup(platform::Placement placement, Ui& ui, platform::Owner owner, InformationPopupOptions options);

    // Of the `info` style.
    void setTitle(std::string text);
    void setDescription(std::string text);

    /// An inactive popup is dimmed and cannot be closed.
    void setIsActive(bool isOn);

    void close() override { close(std::nullopt); }
    void close(std::optional<bool> result);

private:
    void drawInfo(const InformationPopupOptions& options, double width);
    void drawList(const InformationPopupOptions& options, double width);
    void drawListButtons(StackPanel& stack, const InformationPopupOptions& options);

    Ui& ui_;
    platform::Owner owner_;
    std::function<void(std::optional<bool>)> callback_;
    platform::Ref<Info> info_;
    bool isActive_ = true;
};

} // namespace ui_framework
