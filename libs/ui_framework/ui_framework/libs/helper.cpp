/*
 * Computes distances, sizes, version order and byte shifts, and measures text on the stage.
 * `ratio` sends its options through `exactSize` to one of two size rules, then makes the sides
 * even unless told otherwise. Both text measurements share one store of heights by key, so a key
 * must stand for one text, font and width across both. `compareVersions` builds on `splitString`,
 * and `crypt` only chooses the key for `cryptWithKey`.
 */
#include "ui_framework/libs/helper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/stage.h"

namespace ui_framework {
namespace {

using platform::roundHalfUp;
using platform::Size;

// Counting in tenths lets `distance` round to a whole number and divide by 10 last.
constexpr double earthRadiusInTenthsOfKilometre = 63670;

Size completeSize(const RatioOptions& options, double heightPerWidth, double widthPerHeight)
{
    // The width wins if both sides are given. The given side is rounded, while the other is
    // computed from its unrounded value and goes up.
    if (options.width)
        return {roundHalfUp(*options.width), std::ceil(*options.width * heightPerWidth)};
    if (options.height)
        return {std::ceil(*options.height * widthPerHeight), roundHalfUp(*options.height)};
    throw std::invalid_argument("ratio needs a width or a height");
}

Size coverSize(const RatioOptions& options, Size screen)
{
    if (!options.height)
        throw std::invalid_argument("ratio needs a height to cover the screen");
    // A missing width counts as 1, so the height alone is then the proportion.
    const double width = roundHalfUp(options.width.value_or(1));
    const double heightAtFullWidth = std::ceil(screen.width * (*options.height / width));
    // Filling the width leaves a gap below, so the height decides instead. On a 320 by 480 screen,
    // 100 by 100 would reach only 320 and becomes 480 by 480.
    if (heightAtFullWidth < screen.height)
        return {std::ceil(screen.height * width / *options.height), screen.height};
    return {screen.width, heightAtFullWidth};
}

Size exactSize(const RatioOptions& options, Size screen)
{
    switch (options.ratio) {
    case AspectRatio::sixteenToNine:
        return completeSize(options, 0.5625, 1.7777);
    case AspectRatio::fourToThree:
        return completeSize(options, 0.75, 1.33);
    case AspectRatio::nineToSixteen:
        return completeSize(options, 1.7777, 0.5625);
    case AspectRatio::coverScreen:
        break;
    }
    return coverSize(options, screen);
}

long long versionPiece(const std::vector<std::string>& pieces, std::size_t index)
{
    if (index >= pieces.size())
        return 0;
    const char* last = pieces[index].data() + pieces[index].size();
    long long number = 0;
    // The whole piece must be read as a number: `4b` stops at the `b` and gives 0. A number too
    // large for the type leaves `number` at 0 as well.
    return std::from_chars(pieces[index].data(), last, number).ptr == last ? number : 0;
}

int shiftOf(std::string_view key)
{
    double sum = 0;
    for (const unsigned char byte : key)
        sum += byte;
    // Larger sums are squeezed below 255: 366 / (366 / 255 + 1) = 150.3, cut to 150. This bound
    // lets `cryptWithKey` wrap with a single correction.
    return static_cast<int>(sum > 255 ? sum / (sum / 255 + 1) : sum);
}

} // namespace

double Helper::distance(GeoPoint a, GeoPoint b)
{
    constexpr double radians = std::numbers::pi / 180;
    const double s1 = std::sin((a.latitude - b.latitude) * radians / 2);
    const double s2 = std::sin((a.longitude - b.longitude) * radians / 2);
    const double haversine = s1 * s1 + std::cos(a.latitude * radians) * std::cos(b.latitude * radians) * s2 * s2;
    // Rounding can lift the root just above 1 for opposite points, where `asin` would give NaN.
    const double angle = 2 * std::asin(std::min(1.0, std::sqrt(haversine)));
    // Dividing gives the number nearest to the decimal, so that 0.7 km is not beyond a range of 0.7 km.
    return roundHalfUp(std::abs(earthRadiusInTenthsOfKilometre * angle)) / 10;
}

double Helper::getTextHeight(std::string_view text, double fontSize, std::string_view font, double width,
                             std::optional<std::string_view> key)
{
    // A known key answers whatever the other arguments are; without a key the search is skipped.
    if (const auto known = key ? heights_.find(*key) : heights_.end(); known != heights_.end())
        return known->second;
    const Size size =
        stage_.measure({.text = std::string{text}, .width = width, .font = std::string{font}, .fontSize = fontSize});
    // Unkeyed heights overwrite each other under "temp", which a caller can read back by that
    // name.
    return heights_[std::string{key.value_or("temp")}] = size.height;
}

double Helper::getRowsHeight(double fontSize, std::string_view font, int rows, std::string_view key)
{
    if (const auto known = heights_.find(key); known != heights_.end())
        return known->second;
    // Two rows become "Jj\nJj", letters that reach above and below the line. No width is passed,
    // so only these breaks make rows.
    std::string text;
    for (int row = 0; row < rows; ++row)
        text += row == 0 ? "Jj" : "\nJj";
    const Size size = stage_.measure({.text = text, .font = std::string{font}, .fontSize = fontSize});
    return heights_[std::string{key}] = size.height;
}

Size Helper::ratio(const RatioOptions& options) const
{
    const Size size = exactSize(options, {stage_.width(), stage_.height()});
    if (options.perfect)
        return size;
    // For whole sizes `fmod` is 0 or 1, so 57 becomes 58 and 58 stays.
    return {size.width + std::fmod(size.width, 2), size.height + std::fmod(size.height, 2)};
}

VersionOrder Helper::compareVersions(std::string_view a, std::string_view b)
{
    const auto piecesOfA = splitString(a, ".");
    const auto piecesOfB = splitString(b, ".");
    // Running to the longer list makes "2.4" equal to "2.4.0", as `versionPiece` gives 0 past the
    // end.
    for (std::size_t index = 0; index < std::max(piecesOfA.size(), piecesOfB.size()); ++index) {
        if (const auto order = versionPiece(piecesOfA, index) <=> versionPiece(piecesOfB, index); order != 0)
            return order > 0 ? VersionOrder::isHigher : VersionOrder::isLower;
    }
    return VersionOrder::isEqual;
}

std::vector<std::string> Helper::splitString(std::string_view text, std::string_view separator,
                                             std::vector<std::string> pieces)
{
    // An empty separator would be found at position 0 each time and the loop would never end.
    if (separator.empty())
        throw std::invalid_argument("splitString needs a separator");
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so an empty text yields one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Helper::crypt(std::string_view text, std::optional<std::string_view> key, CryptMode mode) const
{
    return cryptWithKey(text, key.value_or(cryptKey), mode);
}

std::string Helper::cryptWithKey(std::string_view text, std::string_view key, CryptMode mode)
{
    const int shift = shiftOf(key) * (mode == CryptMode::scramble ? 1 : -1);
    std::string result;
    for (const unsigned char byte : text) {
        const int shifted = byte + shift;
        // The sum lies between -255 and 510, so one step of 255 brings it back into a byte: 259
        // becomes 4, and unscrambling turns 4 - 5 = -1 into 254.
        result += static_cast<char>(shifted > 255 ? shifted - 255 : shifted < 0 ? shifted + 255 : shifted);
    }
    return result;
}

} // namespace ui_framework
