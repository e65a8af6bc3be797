#include "ui_framework/ui/grid_panel.h"

#include <algorithm>
#include <stdexcept>

#include "ui_framework/ui.h"
#include "ui_framework/ui/debug_color.h"

namespace ui_framework {

using namespace platform;

namespace {

std::string keyOf(CellAddress address)
{
    return std::to_string(address.column.value_or(1)) + "_" + std::to_string(address.row.value_or(1));
}

/// The lines around and between the columns or rows, counted from the grid's centre.
std::vector<double> edgesOf(std::vector<GridSize> sizes, double total)
{
    using enum GridSize::Unit;
    double rest = total;
    double shares = 0;
    for (GridSize& size : sizes) {
        if (size.unit == percent)
            size = roundHalfUp(total * size.amount / 100);
        if (size.unit == share)
            shares += size.amount;
        else
            rest -= size.amount;
    }

    std::vector<double> edges{-total / 2};
    for (const GridSize& size : sizes)
        edges.push_back(edges.back() + (size.unit == share ? rest * size.amount / shares : size.amount));
    return edges;
}

} // namespace

GridCell::GridCell(Placement placement, const Bounds& area, std::optional<Color> debugColor)
    : Group(placement), area_(area)
{
    setPosition(area.center().x, area.center().y);
    if (debugColor)
        kept_.emplace_back(add<Rect>({.width = area.width(), .height = area.height(), .fill = *debugColor}));
    bg_ = add<Rect>({.width = area.width(), .height = area.height()});
    bg_->setVisible(false);
    kept_.emplace_back(*bg_);
}

void GridCell::insert(Node& object, const GridSlot& slot)
{
    Group::insert(object);
    panel({area_.width(), area_.height()}, object, slot.dock, slot.padding);
    if (slot.dontDestroy)
        kept_.emplace_back(object);
}

void GridCell::clear()
{
    const std::vector<Node*> topDown(children().rbegin(), children().rend());
    for (Node* child : topDown) {
        if (std::ranges::find(kept_, child, &Ref<Node>::get) == kept_.end())
            child->remove();
    }
}

GridPanel::GridPanel(Placement placement, Ui& ui, const Options& options)
    : Group(placement),
      ui_(ui),
      size_{options.width.value_or(ui.screen.contentWidth), options.height.value_or(ui.screen.contentHeight)},
      bottom_(add<DockGroup>())
{
    setPosition(options.x, options.y);
    const std::vector<double> across = edgesOf(options.columns, size_.width);
    const std::vector<double> down = edgesOf(options.rows, size_.height);
    for (int column = 1; column < std::ssize(across); ++column) {
        for (int row = 1; row < std::ssize(down); ++row) {
            const Bounds area{across[column - 1], down[row - 1], across[column], down[row]};
            const auto color = options.debug ? std::optional{debugColor(ui.platform.random)} : std::nullopt;
            cells_[keyOf({row, column})] = &add<GridCell>(area, color);
        }
    }
}

GridCell& GridPanel::get(CellAddress address) const
{
    if (GridCell* cell = getCell(address))
        return *cell;
    ui_.print(keyOf(address));
    throw std::invalid_argument("this cell does not exist. check your grid");
}

GridCell* GridPanel::getCell(CellAddress address) const
{
    const auto found = cells_.find(keyOf(address));
    return found == cells_.end() ? nullptr : found->second;
}

void GridPanel::insert(Node& object, const GridSlot& slot)
{
    const std::string key = slot.grid.row || slot.grid.column ? keyOf(slot.grid) : slot.cellId;
    if (key.empty())
        bottom_.insert(object, slot.dock, slot.padding);
    else
        cellNamed(key).insert(object, slot);
}

bool GridPanel::setBackgroundColor(Color color, std::optional<CellAddress> address)
{
    const auto paint = [color](GridCell& cell) {
        cell.bg().setFill(color);
        cell.bg().setVisible(true);
    };
    if (!address) {
        for (const auto& entry : cells_)
            paint(*entry.second);
    } else if (address->row && address->column) {
        paint(cellNamed(keyOf(*address)));
    } else {
        ui_.print("Warrning, you have to provide both values.");
        return false;
    }
    return true;
}

void GridPanel::clear(std::optional<CellAddress> address)
{
    for (const auto& [key, cell] : cells_) {
        if (!address || key == keyOf(*address))
            cell->clear();
    }
}

void GridPanel::setTouchListener(std::function<void(const TapEvent&)> listener, const std::string& cellKey)
{
    Rect& background = cellNamed(cellKey).bg();
    background.setHitTestable(true);
    background.onTap([listener = std::move(listener)](const TapEvent& event) {
        listener(event);
        return false;
    });
}

GridCell& GridPanel::cellNamed(const std::string& key) const
{
    const auto found = cells_.find(key);
    if (found == cells_.end())
        throw std::invalid_argument("This cell is not defined " + key);
    return *found->second;
}

GridPanel& Ui::newGridPanel(Group& parent, GridPanelOptions options)
{
    return parent.add<GridPanel>(*this, std::move(options));
}

} // namespace ui_framework
