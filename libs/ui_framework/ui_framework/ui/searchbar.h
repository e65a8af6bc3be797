#pragma once

#include "ui_framework/ui/button.h"
#include "ui_framework/ui/input.h"

namespace ui_framework {

struct SearchbarConfig {
    std::optional<double> width;
    std::optional<double> height;
    EditCallback edittingCallback;
    ValueCallback submittedCalllback;
};

struct SearchbarBackground {
    std::optional<platform::Color> color;  ///< In the iOS look.
    std::optional<platform::Color> color2; ///< In the Android look.
};

struct SearchbarPlaceholder {
    std::string text = "Search";
};

struct SearchbarCancel {
    std::string text = "Cancel"; ///< The Android look shows a back arrow in its place.
    std::optional<platform::Color> color;
    std::optional<double> margin;
    TouchCallback touchCallback;
};

struct SearchbarOptions {
    std::optional<Look> look; ///< Of the bar; its input and button keep the toolkit's.
    SearchbarConfig config;
    SearchbarBackground background;
    SearchbarPlaceholder placeholder;
    SearchbarCancel cancel;
};

/// A strip with a search input and a cancel control, centred on its origin.
class Searchbar : public platform::Group {
public:
    using Options = SearchbarOptions;

    Searchbar(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] Button& cancel() const { return *cancel_; }
    [[nodiscard]] Input& input() const { return *input_; }

    void setSubmittedCallback(ValueCallback callback) { input().setSubmittedCallback(std::move(callback)); }
    void setCancelTouchCallback(TouchCallback callback) { cancel().setTouchCallback(std::move(callback)); }
    void setFocus() { input().setFocus(); }
    void removeFocus() { input().removeFocus(); }
    void setText(std::string text) { input().setText(std::move(text)); }

    /// The options as the style completed them.
    [[nodiscard]] const Options& getParams() const { return options_; }

private:
    void drawAndroid(Ui& ui);
    void drawIos(Ui& ui);
    void drawInput(Ui& ui, double inset, double width);

    Options options_;
    platform::Ref<Button> cancel_;
    platform::Ref<Input> input_;
};

} // namespace ui_framework
