/*
 * Collects the texts of a stage that are at least partly visible, first from the app layer and
 * then from the modal layer. Each layer is flattened into a display list, back to front, and the
 * box of every text in it is mapped to the screen, cut to its item's clip and reduced by the
 * covers of the later items. The largest rectangle that remains is reported, and a text with none
 * left is dropped. Each layer has a list of its own, so nothing in the modal layer hides a text of
 * the app.
 */
#include "platform/driver/visible_texts.h"

#include <algorithm>

#include "platform/display/internal/display_list.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"
#include "platform/display/web_engine.h"
#include "platform/display/web_view.h"

namespace platform {
namespace {

// Anything thinner than one unit counts as invisible. This also removes the empty strips that
// without() makes where a cover reaches the edge of a piece.
bool isSliver(const Bounds& box)
{
    return box.width() < 1 || box.height() < 1;
}

// Cuts the cover out of each piece and leaves up to four rectangles that do not overlap:
// full-width strips above and below the hole, and the two sides between them. A piece (0, 0, 100,
// 50) under a cover (20, 10, 60, 50) becomes (0, 0, 100, 10), (0, 10, 20, 50) and (60, 10, 100,
// 50); the strip below has no height and goes.
std::vector<Bounds> without(const std::vector<Bounds>& pieces, const Bounds& cover)
{
    std::vector<Bounds> rest;
    for (const Bounds& piece : pieces) {
        const Bounds hole = piece.intersected(cover);
        if (hole.isEmpty()) {
            rest.push_back(piece);
            continue;
        }
        rest.push_back({piece.left, piece.top, piece.right, hole.top});
        rest.push_back({piece.left, hole.bottom, piece.right, piece.bottom});
        rest.push_back({piece.left, hole.top, hole.left, hole.bottom});
        rest.push_back({hole.right, hole.top, piece.right, hole.bottom});
    }
    std::erase_if(rest, isSliver);
    return rest;
}

/// What an object has written on it, in its own coordinates.
std::vector<PageText> writingOn(const Node& node)
{
    if (const auto* text = dynamic_cast<const Text*>(&node); text && text->color().alpha > 0)
        return {{text->text(), text->writtenBounds()}};
    if (const auto* view = dynamic_cast<const WebView*>(&node))
        return view->pageTexts();
    return {};
}

/// The largest piece of a box of `item` that is neither clipped nor covered by the items up to `end`.
std::optional<Bounds> largestShownPiece(const Bounds& box, DisplayList::const_iterator item,
                                        DisplayList::const_iterator end)
{
    std::vector<Bounds> pieces{box.intersected(item->clip)};
    std::erase_if(pieces, isSliver);
    // The search starts after the item itself, so an item's own cover does not hide what is
    // written on it.
    for (auto above = std::next(item); above != end && !pieces.empty(); ++above) {
        if (const auto cover = above->cover())
            pieces = without(pieces, *cover);
    }
    if (pieces.empty())
        return std::nullopt;
    return std::ranges::max(pieces, {}, [](const Bounds& piece) { return piece.width() * piece.height(); });
}

void appendTexts(const Group& layer, const Bounds& screen, bool isAlert, std::vector<VisibleText>& texts)
{
    DisplayList list;
    appendVisible(layer, screen, list);
    for (auto item = list.cbegin(); item != list.cend(); ++item) {
        for (auto& [text, bounds] : writingOn(*item->node)) {
            if (bounds.isEmpty())
                continue;
            const Bounds written = item->toScreen.mapBox(bounds);
            // Height alone decides whether a text is whole, with one unit of tolerance: of a box
            // 20 high, a piece 19 high still counts, even when its sides are cut off.
            if (const auto shown = largestShownPiece(written, item, list.cend()))
                texts.push_back({std::move(text), *shown, shown->height() >= written.height() - 1, isAlert});
        }
    }
}

} // namespace

std::vector<VisibleText> visibleTexts(const Stage& stage)
{
    // An alert's card covers no text for this purpose: what a test finds must not depend on the length of a message.
    std::vector<VisibleText> texts;
    appendTexts(stage.parts().appLayer, stage.parts().screen(), false, texts);
    appendTexts(stage.parts().modalLayer, stage.parts().screen(), true, texts);
    return texts;
}

} // namespace platform
