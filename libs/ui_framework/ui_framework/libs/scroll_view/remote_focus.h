/*
 * Keeps the lines that a remote can reach and two cursors, the present one and the one last shown.
 * Lines are filled first, then keys go to `press` and direct requests to `navigate`. The view,
 * options and printer are held by reference, so they must outlive this object.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui_framework/libs/scroll_view/scroll_view.h"

namespace ui_framework {

class Printer;

/// The cursor that a TV's remote control moves over a scroll view's grid lines and carousels.
class RemoteFocus {
public:
    RemoteFocus(ScrollView& view, const ScrollViewOptions& options, const Printer& print,
                std::function<void(RowTouchEvent)> report);

    /// Headers are passed over.
    void addItem(const std::shared_ptr<ScrollItem>& item, bool opensLine);
    void addTile(const ScrollItem& carousel, const std::shared_ptr<ScrollItem>& tile);
    // Both cursors keep their positions.
    void clear() { lines_.clear(); }

    // Changing both cursors together keeps a line change from looking like a key move to
    // `navigate`.
    void setLine(int line) { current_.line = last_.line = line; }

    void press(RemoteKey key);
    void navigate(std::optional<FocusAction> action);

private:
    struct Cursor {
        int line = 1;
        int column = 1;

        bool operator==(const Cursor&) const = default;
    };

    struct Line {
        // Null on a line of plain items; otherwise `items` holds its tiles.
        std::shared_ptr<ScrollItem> carousel;
        ScrollItems items;
    };

    [[nodiscard]] std::shared_ptr<ScrollItem> itemAt(Cursor cursor) const;
    [[nodiscard]] int lengthOfLine(int line) const;
    void choose(ScrollItem& item);
    void keepCursorInRange();
    void bringIntoCarouselView(const ScrollItem& tile);
    void bringIntoView(const ScrollItem& item);

    ScrollView& view_;
    const ScrollViewOptions& options_;
    const Printer& print_;
    std::function<void(RowTouchEvent)> report_;
    std::vector<Line> lines_;
    Cursor current_;
    Cursor last_;
};

} // namespace ui_framework
