/*
 * Holds the icon glyphs of one look as strings that a text node can show in the icon font. Member
 * initialisers give the default look, and the constructor of `Icons` overwrites the second group
 * for iOS. Glyphs that may have an outline are wrapped in `OutlinedGlyph`, which still passes
 * where a constant string reference is expected.
 */
#pragma once

#include <optional>
#include <string>

namespace ui_framework {

/// A glyph that the iOS look also has in outline. It converts to its filled form.
struct OutlinedGlyph {
    std::string filled;
    // Empty outside the iOS look, so test it before use.
    std::optional<std::string> outline;

    // The reference points into this glyph and is valid only as long as the glyph lives.
    operator const std::string&() const { return filled; }
};

/// Glyphs of the icon font, as UTF-8 texts.
struct Icons {
    explicit Icons(bool isIos);

    // From here to `close` both looks share the glyphs, as the constructor does not touch them.
    std::string more = "\uF397";
    std::string share = "\uF3AC";
    std::string camera = "\uF118";
    std::string link = "\uF1FE";
    std::string fork = "\uF27A";
    std::string knife = "\uF297";
    std::string spoon = "\uF2B4";
    std::string can = "\uF4F3";
    std::string beer = "\uF26A";
    std::string wine = "\uF2B9";
    std::string caffe = "\uF272";
    std::string icecreame = "\uF27D";
    std::string pizza = "\uF2A8";
    std::string happy = "\uF38E";
    std::string sad = "\uF3AB";
    std::string bulb = "\uF36C";
    std::string sun = "\uF3B0";
    std::string bell = "\uF39B";
    std::string star = "\uF2FC";
    std::string alarmclock = "\uF35A";
    std::string clock = "\uF3B3";
    std::string stopwatch = "\uF2FD";
    std::string watch = "\uF3BD";
    std::string leaf = "\uF1FD";
    std::string drop = "\uF25B";
    std::string egg = "\uF277";
    std::string globe = "\uF276";
    std::string flame = "\uF31A";
    std::string magnet = "\uF2A0";
    std::string trophy = "\uF356";
    std::string calendar = "\uF3F3";
    std::string edit = "\uF2BF";
    std::string close = "\uF2D7";

    // These depend on the look.
    std::string back = "\uF2CA";
    std::string arrow_right = "\uF30F";
    std::string menu = "\uF394";
    // A single text in the braces sets `filled` and leaves `outline` empty.
    OutlinedGlyph home = {"\uF38F"};
    OutlinedGlyph list = {"\uF391"};
    std::string search = "\uF21F";
    OutlinedGlyph options = {"\uF39D"};
    OutlinedGlyph account = {"\uF213"};
    OutlinedGlyph people = {"\uF39E"};
    OutlinedGlyph bolt = {"\uF137"};
    OutlinedGlyph body = {"\uF3BB"};
    OutlinedGlyph info = {"\uF149"};
    // The filled glyph is the same on iOS, which only adds an outline.
    OutlinedGlyph puls = {"\uF492"};
    std::string settings = "\uF2F7";
    std::string loader = "\uF29C";
    std::string plus = "\uF218";
    OutlinedGlyph message = {"\uF3B2"};
    std::string logout = "\uF385";
};

} // namespace ui_framework
