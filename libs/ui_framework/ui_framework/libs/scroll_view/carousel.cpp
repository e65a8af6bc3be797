/*
 * Moves a strip of tiles sideways with the finger and glides it on to a tile step after the
 * release. `beginTouch` must come first, since `follow` measures from the finger position it
 * stores and `snap` from its time. Positions run from `-longestScroll()` at the far end to 0 at
 * the start, and both ends fall together when the tiles fit.
 */
#include "ui_framework/libs/scroll_view/carousel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui_framework {
namespace {

constexpr double mostSnapSteps = 4;
constexpr platform::Milliseconds extraSnapTime{200};

} // namespace

Carousel::Carousel(platform::Placement placement, std::shared_ptr<ScrollItem> row, double viewWidth, double restX)
    : ScrollRow(placement, std::move(row)),
      viewWidth_(viewWidth),
      restX_(restX),
      tileWidth_(item().items.empty() ? contentWidth : item().items.front()->width)
{
    setX(restX);
    bg->setAnchorX(0);
    bg->setX(-viewWidth / 2);
}

ScrollRow& Carousel::addTile(const std::shared_ptr<ScrollItem>& tile)
{
    if (tile->focus)
        setX(positionCentering(*tile));
    ScrollRow& row = add<ScrollRow>(tile);
    row.rowIndex = item().index;
    return row;
}

void Carousel::widen(double extra)
{
    bg->setWidth(width() + extra);
}

double Carousel::positionCentering(const ScrollItem& tile) const
{
    // A tile at x 300 gives -300; one at -80 would give 80, which is cut to 0.
    return fitsInView() ? 0 : std::min(-tile.x, 0.0);
}

void Carousel::beginTouch(const platform::TouchEvent& touch)
{
    fingerX_ = touch.x;
    touchedAt_ = touch.time;
}

void Carousel::follow(const platform::TouchEvent& touch)
{
    snapping_.cancel();
    // Storing the new finger position while reading the old one makes each event add just its own
    // step.
    translate(touch.x - std::exchange(fingerX_, touch.x), 0);
}

void Carousel::keepWithinEnds(double margin)
{
    setX(std::clamp(x(), -longestScroll() - margin, margin));
}

void Carousel::snap(const platform::TouchEvent& touch, ScrollEvent& event)
{
    const double distance = touch.x - touch.xStart;
    const double pitch = tileWidth_ + item().spacing;
    if (distance == 0 || tileWidth_ <= 0 || pitch <= 0)
        return;

    // With tiles 100 wide, a drag of 250 makes 3 steps, and one of 500 would make 6 but is held to
    // 4.
    const double steps = std::min(std::floor(std::abs(distance) / tileWidth_) + 1, mostSnapSteps);
    const double nearestStep = platform::roundHalfUp(x() / pitch);
    // At pitch 110 and x -230 the nearest step is -2, so one step goes to -330 leftwards or to
    // -110 rightwards.
    const double wanted = (distance > 0 ? nearestStep + steps : -(std::abs(nearestStep) + steps)) * pitch;
    const double furthest = -longestScroll();
    // The limits are judged on the target before it is clamped, so landing exactly on an end sets
    // neither flag.
    event.leftLimit = distance > 0 && wanted > 0;
    event.rightLimit = distance < 0 && wanted < furthest;

    snapping_ = animate({
        .x = distance > 0 && !fitsInView() ? std::min(wanted, 0.0) : std::clamp(wanted, furthest, 0.0),
        .time = touch.time - touchedAt_ + extraSnapTime,
        .easing = platform::Easing::outQuad,
    });
}

void Carousel::settle()
{
    const double inside = std::clamp(x(), -longestScroll(), 0.0);
    if (inside != x())
        snapping_ = animate({.x = inside, .time = extraSnapTime, .easing = platform::Easing::outQuad});
}

bool Carousel::fitsInView() const
{
    const ScrollItems& tiles = item().items;
    return tiles.empty() || restX_ + tiles.back()->x + tiles.back()->width / 2 <= viewWidth_ / 2;
}

double Carousel::longestScroll() const
{
    return fitsInView() ? 0 : std::max(width() - viewWidth_, 0.0);
}

} // namespace ui_framework
