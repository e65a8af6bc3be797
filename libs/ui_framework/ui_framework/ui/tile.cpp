#include "ui_framework/ui/tile.h"

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/tile_styles.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.7;

TileStyles& stylesOf(Ui& ui)
{
    return ui.require(Widget::tile).state<TileStyles>();
}

} // namespace

Tile::Tile(Placement placement, Ui& ui, Options options)
    : Group(placement), options_(stylesOf(ui).complete(std::move(options)))
{
    stylesOf(ui).rendererOf(options_)(*this, options_);

    TileConfig& config = options_.config;
    config.width = config.width.value_or(width());
    config.height = config.height.value_or(height());
    setPosition(config.x.value_or(0), config.y.value_or(0));
    setTouchCallback(config.touchCallback);
}

void Tile::setTouchCallback(TouchCallback callback)
{
    if (touchListener_.isActive() || !callback)
        return;
    options_.config.touchCallback = std::move(callback);
    touchListener_ = onTouch([this](const TouchEvent& event) {
        if (options_.config.isActive)
            handleTouch(event);
        return true;
    });
}

void Tile::setIsActive(bool isOn)
{
    options_.config.isActive = isOn;
    setAlpha(isOn ? 1 : inactiveAlpha);
}

void Tile::handleTouch(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began) {
        press_.begin();
        stage().setTouchFocus(this);
    } else if (press_.letsGo(event.phase)) {
        if (performs(event.phase))
            options_.config.touchCallback(event);
        stage().setTouchFocus(nullptr);
    }
}

Tile& Ui::newTile(Group& parent, TileOptions options)
{
    return parent.add<Tile>(*this, std::move(options));
}

TileOptions& Ui::getTileSettings(const TileOptions& options)
{
    return stylesOf(*this).getSetting(options);
}

void Ui::extendTile(TileRenderer renderer, TileOptions style)
{
    stylesOf(*this).extend(std::move(renderer), std::move(style));
}

} // namespace ui_framework
