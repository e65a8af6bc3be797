#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/component.h"

namespace ui_framework {
class Button;
}

namespace fuvo {

class Categories;

/// A cuisine that the customer can narrow a feed to.
struct CategoryChip {
    std::string title;
    std::string tag; ///< Empty for all cuisines.
    bool is_active = false;

    bool operator==(const CategoryChip&) const = default;
};

/// The choice of a cuisine: the chips on offer, the sheet with all of them, and a floating button that opens the sheet
/// and names the choice.
class FiltersBar : public Component {
public:
    using Callback = std::function<void(const CategoryChip&)>;

    struct Options {
        const Categories& categories;
        std::string filter_category; ///< The chosen cuisine's tag.
        Callback callback;
        double x = 0;
        double y = 0;
    };

    FiltersBar(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    /// "wszystkie", then the chosen cuisine if the limit would cut it off, then the cuisines up to the limit.
    [[nodiscard]] static std::vector<CategoryChip>
    getCategories(const Categories& categories, std::optional<std::size_t> limit = {}, std::string_view chosenTag = {});

    /// Shows the sheet of all cuisines. Only a pick is reported.
    static void open(ui_framework::Ui& ui, const Categories& categories, platform::Owner owner, Callback callback);

    /// The width without the label.
    [[nodiscard]] double buttonWidth() const;

private:
    void show(const CategoryChip& choice);

    ui_framework::Button& button_;
    platform::Text& label_;
};

} // namespace fuvo
