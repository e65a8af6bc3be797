#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui_framework/ui/docking.h"

namespace ui_framework {

class Ui;

enum class StackOrientation { vertical, horizontal };

/// Where a horizontal panel grows from its origin. A vertical one always grows downwards.
enum class StackDirection { right, left };

struct StackPanelOptions {
    double x = 0;
    double y = 0;
    std::optional<double> width; ///< What children dock against; the screen's when left out.
    StackOrientation orientation = StackOrientation::vertical;
    StackDirection direction = StackDirection::right;
    double spacing = 0; ///< Before every child of a vertical panel, after every child of a horizontal one.
    bool debug = false; ///< Tints each child's place.
};

/// How one child sits in a stack panel.
struct StackSlot {
    Padding padding;
    Dock dock;
    std::optional<double> spacing; ///< In place of the panel's.
    std::string tag;               ///< A button's own when left out.
};

/// Lines children up from its origin. Only what goes through `insert` is laid out, so a child is made and then
/// inserted: `stack.insert(stack.add<Text>({...}), {.padding = {.top = 8}})`.
class StackPanel : public platform::Group {
public:
    using Options = StackPanelOptions;

    StackPanel(platform::Placement placement, Ui& ui, const Options& options);

    template <std::derived_from<platform::Node> Child>
    Child& insert(Child& child, StackSlot slot = {})
    {
        if constexpr (requires { slot.tag = child.tag(); }) {
            if (slot.tag.empty())
                slot.tag = child.tag();
        }
        append(child, std::move(slot));
        return child;
    }

    /// Lays everything out again, after children changed size or were removed.
    void refresh();

    void clear();
    void clear(std::string_view tag);

    /// The child with this tag that came last.
    [[nodiscard]] platform::Node* getIteByTag(std::string_view tag) const;

    /// Counted from 1.
    [[nodiscard]] platform::Node* getIteByIndex(int index) const;

private:
    struct Item {
        platform::Ref<platform::Node> node;
        StackSlot slot;
        double firstWidth = 0;
        platform::Ref<platform::Node> debugTint;
    };

    void append(platform::Node& child, StackSlot slot);
    void layOut(Item& item);
    void tint(Item& item);
    [[nodiscard]] bool holds(const Item& item) const;

    Ui& ui_;
    Options options_;
    std::vector<Item> items_;
    std::optional<platform::Size> dockingArea_;
    platform::Point next_;
};

} // namespace ui_framework
