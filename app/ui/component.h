#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/data/records/common.h"
#include "platform/display/group.h"
#include "platform/display/text.h"
#include "ui_framework/utils/image_loader.h"

// A component is made by `parent.add<StoreProductRow>(ui, {...})` and draws what it is handed, centred on its origin.
// It sends no requests and keeps nothing beyond its own group, since lists make and drop rows all the time. Its static
// `getSetting(ui)` gives its defaults, from which a list sizes its rows before any is drawn. Sizes are pixels.

namespace ui_framework {
class Ui;
}

namespace fuvo {

/// How a part of a component is written unless its caller says otherwise.
struct TextLook {
    std::string font;
    double fontSize = 0;
    platform::Color color = platform::black;
};

/// A written part of a component. Whatever is left out comes from the component's defaults.
template <class Value>
struct WrittenPart {
    Value text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    bool isActive = true; ///< Whether it is drawn.

    [[nodiscard]] TextLook over(const TextLook& look) const
    {
        return {font.value_or(look.font), fontSize.value_or(look.fontSize), color.value_or(look.color)};
    }
};

/// An amount, or a text that stands in its place, such as "wyprzedane".
using Price = std::variant<std::string, double>;

using TextPart = WrittenPart<std::string>;
using PricePart = WrittenPart<Price>;

/// An amount followed by " zł"; a text as it is.
[[nodiscard]] std::string priceText(const Price& price);

/// The empty text for a record without a price.
[[nodiscard]] Price amountOrNothing(std::optional<double> amount);

/// A picture on the network, with the id that names it in the picture cache. It tests false unless it has both.
struct RemotePicture {
    std::string fileName;
    std::string id;

    [[nodiscard]] static RemotePicture of(const File& file) { return {file.url, file.imageId()}; }

    explicit operator bool() const { return !fileName.empty() && !id.empty(); }
};

/// Where a component stands, and its size where that differs from its defaults.
struct Box {
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;

    template <class Setting>
    void resize(Setting& setting) const
    {
        setting.width = width.value_or(setting.width);
        setting.height = height.value_or(setting.height);
    }
};

/// What can be read on `grayDark`, which is a pale grey in the iOS palette.
[[nodiscard]] platform::Color inkOnGray(const ui_framework::Ui& ui);

/// Draws a text in a look; `text` says what and where.
platform::Text& addText(platform::Group& parent, const TextLook& look, platform::Text::Options text);

/// Makes an unwrapped text smaller, if it must, to be no wider than `width`.
void shrinkToFit(platform::Text& text, double width);

/// The height of so many lines in a look, measured once in a run.
[[nodiscard]] double linesHeight(ui_framework::Ui& ui, const TextLook& look, int lines);

/// Draws a part from its top left corner, cut off after so many lines, and answers the height of those.
double addLines(ui_framework::Ui& ui, platform::Group& parent, const TextPart& part, const TextLook& usualLook,
                platform::Point corner, double width, int lines);

/// The price before a discount: half transparent, struck through and centred on its origin.
platform::Group& addStruckText(ui_framework::Ui& ui, platform::Group& parent, TextLook look, std::string text);

/// Requests nothing, and answers nothing, for a picture that tests false.
platform::Ref<platform::Group> addRemotePicture(ui_framework::Ui& ui, platform::Group& parent,
                                                const RemotePicture& picture, ui_framework::ImageParams params);

/// The base of the app's components.
class Component : public platform::Group {
public:
    /// Dims the component or restores it. Its buttons work either way.
    void setIsActive(bool isActive);
    [[nodiscard]] bool isActive() const { return isActive_; }

protected:
    Component(platform::Placement placement, ui_framework::Ui& toolkit, platform::Point position = {});

    [[nodiscard]] double px(double units) const;

    /// For a component that is to dim more or less than the others.
    void setInactiveAlpha(double alpha) { inactiveAlpha_ = alpha; }

    ui_framework::Ui& ui;

private:
    double inactiveAlpha_ = 0.7;
    bool isActive_ = true;
};

} // namespace fuvo
