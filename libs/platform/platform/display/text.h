#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/display/node.h"

namespace platform {

struct ShapedText;

/// Fonts are named like their files: "Quicksand-SemiBold", "Roboto-Medium", "ionicons". These two are the system's.
inline constexpr std::string_view systemFont = "system";
inline constexpr std::string_view systemFontBold = "system-bold";

enum class Align { left, center, right };

/// The two edges of raised text.
struct Emboss {
    Color highlight{1, 1, 1, 0.5};
    Color shadow{0, 0, 0, 0.5};
};

/// Plain text in one font and colour.
class Text : public Node {
public:
    struct Options {
        std::string text;
        double x = 0;
        double y = 0;
        std::optional<double> width;  ///< The text wraps and aligns within it.
        std::optional<double> height; ///< The text is cut off below it.
        double anchorX = 0.5;
        double anchorY = 0.5;
        std::string font; ///< The system's when empty or unknown.
        double fontSize = 16;
        Align align = Align::left;
        Color color = white;
        std::optional<Emboss> emboss;
    };

    Text(Placement placement, Options options);

    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    [[nodiscard]] const std::string& font() const;
    void setFont(std::string font);
    [[nodiscard]] double fontSize() const;
    void setFontSize(double size);
    [[nodiscard]] Color color() const;
    void setColor(Color color);

    /// The part of the box that the lines take up, in the text's own coordinates.
    [[nodiscard]] Bounds writtenBounds() const;
    void paintOn(Canvas& canvas) const override;

protected:
    void applySize(std::optional<double> width, std::optional<double> height) override;

private:
    void reshape();

    Options options_;
    std::shared_ptr<const ShapedText> shaped_;
};

} // namespace platform
