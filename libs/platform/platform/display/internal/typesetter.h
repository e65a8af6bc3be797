#pragma once

#include <memory>

#include "platform/display/text.h"

namespace platform {

class Files;
struct Glyphs;

/// A text broken into lines and turned into glyphs, with its top left corner at (0, 0).
struct ShapedText {
    Size size;
    Bounds written;
    std::shared_ptr<const Glyphs> glyphs;

    /// A height of 0 counts as none.
    [[nodiscard]] Size boxFor(const Text::Options& options) const
    {
        return {size.width, options.height > 0 ? *options.height : size.height};
    }
};

/// How much of the room that a line leaves goes to its left.
[[nodiscard]] constexpr double shareOfSpareRoom(Align align)
{
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

/// Shapes texts, remembering the latest, and loads each font when it is first named.
class Typesetter {
public:
    explicit Typesetter(const Files& files);
    ~Typesetter();

    [[nodiscard]] std::shared_ptr<const ShapedText> shape(const Text::Options& options);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
