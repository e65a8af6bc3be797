#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/shape.h"
#include "ui_framework/ui/docking.h"

namespace ui_framework {

class Ui;

/// A column's width or a row's height: `100` pixels, `GridSize::percent(50)` of the grid, or a `share()` of the rest.
struct GridSize {
    enum class Unit { pixels, percent, share };

    GridSize(double number, Unit of = Unit::pixels) : amount(number), unit(of) {}
    [[nodiscard]] static GridSize percent(double number) { return {number, Unit::percent}; }
    [[nodiscard]] static GridSize share() { return {1, Unit::share}; }

    double amount;
    Unit unit;
};

struct GridPanelOptions {
    std::vector<GridSize> columns{GridSize::share()};
    std::vector<GridSize> rows{GridSize::share()};
    std::optional<double> width; ///< The screen's when left out, like the height.
    std::optional<double> height;
    double x = 0;
    double y = 0;
    bool debug = false; ///< Paints every cell in a random colour.
};

/// Both count from 1, and one that is left out means 1.
struct CellAddress {
    std::optional<int> row;
    std::optional<int> column;
};

/// Where an object goes in a grid. With neither an address nor a key it goes under the cells.
struct GridSlot {
    CellAddress grid;
    std::string cellId; ///< A cell's key, column first: "2_1". An address wins over it.
    Dock dock;
    Padding padding;
    bool dontDestroy = false; ///< Survives `clear`.
};

/// One cell of a grid, centred on its origin.
class GridCell : public platform::Group {
public:
    GridCell(platform::Placement placement, const platform::Bounds& area, std::optional<platform::Color> debugColor);

    /// Where the cell was built in its grid, whatever it holds.
    [[nodiscard]] const platform::Bounds& area() const { return area_; }
    /// Hidden and untouchable at first.
    [[nodiscard]] platform::Rect& bg() const { return *bg_; }

    /// Docks the object against the cell's edges; the slot's address is not looked at.
    void insert(platform::Node& object, const GridSlot& slot = {});
    void clear();

private:
    platform::Bounds area_;
    platform::Ref<platform::Rect> bg_;
    std::vector<platform::Ref<platform::Node>> kept_;
};

/// Divides a rectangle, centred on its origin, into cells. An object is made and then inserted:
/// `grid.insert(grid.add<Text>({...}), {.grid = {.column = 2}})`. Naming a cell that is not there throws, except in
/// `getCell` and `clear`.
class GridPanel : public platform::Group {
public:
    using Options = GridPanelOptions;

    GridPanel(platform::Placement placement, Ui& ui, const Options& options);

    [[nodiscard]] platform::Size size() const { return size_; }
    [[nodiscard]] DockGroup& bottom() const { return bottom_; }
    [[nodiscard]] const std::map<std::string, GridCell*>& cells() const { return cells_; }
    [[nodiscard]] GridCell& get(CellAddress address) const;
    [[nodiscard]] GridCell* getCell(CellAddress address) const;

    void insert(platform::Node& object, const GridSlot& slot = {});

    /// Without an address these two reach every cell. Half an address colours nothing and answers false.
    bool setBackgroundColor(platform::Color color, std::optional<CellAddress> address = {});
    void clear(std::optional<CellAddress> address = {});

    void setTouchListener(std::function<void(const platform::TapEvent&)> listener, const std::string& cellKey);

private:
    [[nodiscard]] GridCell& cellNamed(const std::string& key) const;

    Ui& ui_;
    platform::Size size_;
    DockGroup& bottom_;
    std::map<std::string, GridCell*> cells_;
};

} // namespace ui_framework
