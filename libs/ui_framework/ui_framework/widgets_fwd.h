#pragma once

// The widgets and their options by name only, so that the toolkit's root includes none of them.
namespace ui_framework {

class Button;
class Card;
class Clock;
class Frame;
class GridPanel;
class Info;
class Input;
class Navbar;
class NoData;
class ProgressBar;
class Row;
class ScrollView;
class Searchbar;
class Shadow;
class SideMenu;
class Slider;
class StackPanel;
class Statusbar;
class Switch;
class TabMenu;
class Tile;

enum class ButtonStyle;
enum class Look;
enum class RowStyle;
enum class StatusbarMode;

struct ButtonOptions;
struct CardOptions;
struct ClockOptions;
struct FrameOptions;
struct GridPanelOptions;
struct InfoOptions;
struct InputOptions;
struct NavbarOptions;
struct NoDataOptions;
struct ProgressBarOptions;
struct RowOptions;
struct ScrollViewOptions;
struct SearchbarOptions;
struct ShadowOptions;
struct SideMenuOptions;
struct SliderOptions;
struct StackPanelOptions;
struct StatusbarOptions;
struct SwitchOptions;
struct TabMenuOptions;
struct TileOptions;
struct ToastOptions;

} // namespace ui_framework
