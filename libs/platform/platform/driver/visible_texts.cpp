#include "platform/driver/visible_texts.h"

#include <algorithm>

#include "platform/display/internal/display_list.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

bool isSliver(const Bounds& box)
{
    return box.width() < 1 || box.height() < 1;
}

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

void appendTexts(const Group& layer, const Bounds& screen, bool isAlert, std::vector<VisibleText>& texts)
{
    DisplayList list;
    appendVisible(layer, screen, list);
    for (auto item = list.begin(); item != list.end(); ++item) {
        const auto* text = dynamic_cast<const Text*>(item->node);
        if (!text || text->color().alpha <= 0 || text->writtenBounds().isEmpty())
            continue;

        const Bounds written = item->toScreen.mapBox(text->writtenBounds());
        std::vector<Bounds> pieces{written.intersected(item->clip)};
        std::erase_if(pieces, isSliver);
        for (auto above = std::next(item); above != list.end() && !pieces.empty(); ++above) {
            if (const auto cover = above->cover())
                pieces = without(pieces, *cover);
        }
        if (pieces.empty())
            continue;

        const Bounds largest =
            std::ranges::max(pieces, {}, [](const Bounds& box) { return box.width() * box.height(); });
        texts.push_back({text->text(), largest, largest.height() >= written.height() - 1, isAlert});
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
