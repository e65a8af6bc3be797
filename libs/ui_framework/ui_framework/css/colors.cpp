/*
 * Fills the palette from one table and keeps two views of it in step: the named members and the
 * map that `find` searches. The constructor picks a column of the table by look and sends its
 * colours through `add`, the way an app's own colours come in later. Only `add` updates both
 * views, so a member assigned directly leaves `find` with the former colour.
 */
#include "ui_framework/css/colors.h"

namespace ui_framework {
namespace {

using platform::Color;

struct Entry {
    std::string_view name;
    // A pointer to member lets one loop write whichever field the row stands for.
    Color Colors::*member;
    // Both columns are empty for the colours that an app supplies itself.
    std::optional<Color> onIos;
    std::optional<Color> elsewhere;
};

constexpr Color bytes(int red, int green, int blue, int alpha = 255)
{
    return Color::fromBytes(red, green, blue, alpha);
}

// A new palette member needs a row here; without one, `add` would store its name in the map and
// leave the member untouched.
constexpr Entry entries[] = {
    {"transparent", &Colors::transparent, bytes(0, 0, 0, 0), bytes(0, 0, 0, 0)},
    {"red", &Colors::red, bytes(244, 67, 54), bytes(255, 59, 47)},
    {"redLite", &Colors::redLite, bytes(255, 205, 210), bytes(252, 102, 93)},
    {"redDark", &Colors::redDark, bytes(183, 28, 28), bytes(255, 15, 0)},
    {"blueExtraLite", &Colors::blueExtraLite, bytes(168, 222, 251), bytes(168, 222, 251)},
    {"blueLite", &Colors::blueLite, bytes(66, 165, 245), bytes(90, 200, 251)},
    {"blue", &Colors::blue, bytes(0, 122, 255), bytes(33, 150, 243)},
    {"blueDark", &Colors::blueDark, bytes(21, 101, 192), bytes(21, 101, 192)},
    {"grayLite", &Colors::grayLite, bytes(247, 247, 248), bytes(224, 224, 224)},
    {"gray", &Colors::gray, bytes(239, 239, 244), bytes(189, 189, 189)},
    {"grayDark", &Colors::grayDark, bytes(200, 200, 204), bytes(158, 158, 158)},
    {"grayDarkExtra", &Colors::grayDarkExtra, bytes(120, 120, 120), bytes(120, 120, 120)},
    {"white", &Colors::white, bytes(255, 255, 255), bytes(255, 255, 255)},
    {"yellow", &Colors::yellow, bytes(255, 204, 0), bytes(255, 204, 0)},
    {"orange", &Colors::orange, bytes(255, 149, 1), bytes(255, 149, 1)},
    {"pink", &Colors::pink, bytes(255, 44, 85), bytes(233, 30, 99)},
    {"greenExtraLite", &Colors::greenExtraLite, bytes(200, 230, 201), bytes(200, 230, 201)},
    {"greenLite", &Colors::greenLite, bytes(92, 168, 95), bytes(92, 168, 95)},
    {"green", &Colors::green, bytes(76, 218, 100), bytes(76, 175, 80)},
    {"greenDark", &Colors::greenDark, bytes(46, 123, 49), bytes(46, 123, 49)},
    {"black", &Colors::black, bytes(0, 0, 0), bytes(0, 0, 0)},
    {"blackDark", &Colors::blackDark, bytes(15, 15, 15), bytes(15, 15, 15)},
    {"blackLite", &Colors::blackLite, bytes(50, 50, 50), bytes(50, 50, 50)},
    {"primary", &Colors::primary},
    {"accent", &Colors::accent},
    {"theme", &Colors::theme},
    {"purple", &Colors::purple},
    {"purpleDark", &Colors::purpleDark},
    {"tealDark", &Colors::tealDark},
    {"buttonBg", &Colors::buttonBg},
};

} // namespace

Colors::Colors(bool isIos)
{
    for (const Entry& entry : entries) {
        // An empty column skips the row. For `gray` this adds 239, 239, 244 on iOS and 189, 189,
        // 189 elsewhere; for `accent` it adds nothing.
        if (const auto color = isIos ? entry.onIos : entry.elsewhere)
            add(entry.name, *color);
    }
}

std::optional<Color> Colors::find(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? std::nullopt : std::optional{found->second};
}

void Colors::add(std::string_view name, Color color)
{
    byName_.insert_or_assign(std::string{name}, color);
    // A name outside the table, such as `teal`, matches no row and can be read through `find`
    // alone.
    for (const Entry& entry : entries) {
        if (entry.name == name)
            this->*entry.member = color;
    }
}

} // namespace ui_framework
