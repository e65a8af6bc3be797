#pragma once

/// The characters of the icon font that the app draws, by what they picture. Unlike the toolkit's `fonts.icon`, they
/// are the same on every phone.
namespace fuvo::glyphs {

inline constexpr auto alert = "\uF101";
inline constexpr auto arrowForward = "\uF30F";
inline constexpr auto backCircle = "\uF360";
inline constexpr auto bag = "\uF110";
inline constexpr auto bell = "\uF39B";
inline constexpr auto bellOutline = "\uF399";
inline constexpr auto bicycle = "\uF369";
inline constexpr auto bin = "\uF37F";
inline constexpr auto bulb = "\uF36C";
inline constexpr auto call = "\uF2D2";
inline constexpr auto cart = "\uF3F7";
inline constexpr auto checkboxEmpty = "\uF372";
inline constexpr auto checkboxTicked = "\uF373";
inline constexpr auto clock = "\uF3B3";
inline constexpr auto clockOutline = "\uF402";
inline constexpr auto closeCircle = "\uF128";
inline constexpr auto document = "\uF12F";
inline constexpr auto doorbell = "\uF3E1";
inline constexpr auto dot = "\uF21B";
inline constexpr auto expand = "\uF25E";
inline constexpr auto heart = "\uF388";
inline constexpr auto heartOutline = "\uF387";
inline constexpr auto info = "\uF14A";
inline constexpr auto infoCircle = "\uF149";
inline constexpr auto loader = "\uF29C";
inline constexpr auto location = "\uF456";
inline constexpr auto locationOutline = "\uF455";
inline constexpr auto mapPin = "\uF1FF";
inline constexpr auto minus = "\uF2F4";
inline constexpr auto person = "\uF47D";
inline constexpr auto plus = "\uF2C7";
inline constexpr auto plusCircle = "\uF48A";
inline constexpr auto priceTag = "\uF48C";
inline constexpr auto priceTags = "\uF48E";
inline constexpr auto radioOff = "\uF3A6";
inline constexpr auto radioOn = "\uF375";
inline constexpr auto sadFace = "\uF4D7";
inline constexpr auto search = "\uF4A4";
inline constexpr auto sliders = "\uF4A6";
inline constexpr auto sun = "\uF3B0";
inline constexpr auto walker = "\uF3BB";

} // namespace fuvo::glyphs
