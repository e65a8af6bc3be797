/*
 * Shows a round filter button with the chosen cuisine's name under it, and opens a sheet of
 * cuisines to choose from. `getCategories` makes the list of chips, `open` turns them into the
 * sheet's items, and a choice comes back as the chip stored in the item. The bar then updates
 * itself through `show` and tells its owner. The first two are usable without a bar.
 */
#include "app/ui/filters_bar.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "app/services/categories.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/select.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr int sheetColumns = 3;
constexpr double sheetTitleSize = 14; ///< At which the longest cuisine fits a column.
constexpr double buttonRadius = 24;
constexpr double glyphSize = 22;
constexpr double labelSize = 12;
constexpr double labelDrop = 32;

} // namespace

// Gives "wszystkie", then the first `limit` cuisines. A chosen one that the limit would cut off is
// put ahead of them: with tags a to e, a limit of 3 and e chosen, the order is "wszystkie", e, a,
// b, c.
std::vector<CategoryChip> FiltersBar::getCategories(const Categories& categories, std::optional<std::size_t> limit,
                                                    std::string_view chosenTag)
{
    const std::vector<CuisineEntry>& all = categories.getAll();
    // The smaller of the two, so a limit beyond the list cannot run past its end; without a limit
    // the cut is the end itself.
    const auto cut = all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), limit.value_or(all.size())));

    std::vector<CategoryChip> chips{{.title = "wszystkie"}};
    const auto addChip = [&chips](const CuisineEntry& cuisine) { chips.push_back({cuisine.name, cuisine.tag}); };
    // The search starts at the cut, so a cuisine within the limit keeps its place and is not
    // listed twice.
    if (const auto chosen = std::ranges::find(cut, all.end(), chosenTag, &CuisineEntry::tag); chosen != all.end())
        addChip(*chosen);
    std::for_each(all.begin(), cut, addChip);
    return chips;
}

// `callback` is called without a test, so it must hold something; the bar passes a lambda that
// tests its owner's callback itself.
void FiltersBar::open(Ui& ui, const Categories& categories, Owner owner, Callback callback)
{
    SelectOptions sheet{.config = {.height = ui.screen.contentHeight / 2, .columns = sheetColumns},
                        .title = {.text = "Kategorie"},
                        .confirm = {.isActive = false},
                        .callback = [callback = std::move(callback)](const SelectChoice& choice) {
                            // Must name the very type stored as `payload` below, since `any_cast`
                            // throws on any other.
                            callback(std::any_cast<const CategoryChip&>(choice.data.payload));
                        }};
    for (const CategoryChip& chip : getCategories(categories))
        sheet.items.push_back({.title = chip.title,
                               .title_align = Align::center,
                               .title_font_size = ui.screen.toPx(sheetTitleSize),
                               .payload = chip});
    ui.select.create(std::move(owner), std::move(sheet));
}

FiltersBar::FiltersBar(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.x, options.y}),
      button_(ui.newButton(
          *this, {.config = {.style = ButtonStyle::floating, .radius = px(buttonRadius), .color = ui.colors.accent},
                  .icon = {.text = glyphs::sliders, .fontSize = px(glyphSize)}})),
      label_(addText(*this, {ui.fonts.regular, px(labelSize), ui.colors.primary}, {.y = px(labelDrop)}))
{
    show({Categories::getName(options.filter_category), options.filter_category});
    // `categories` is held by reference and read at each tap, so it must outlive the bar.
    // `callback` is copied, as the options may be gone by then.
    button_.setTouchCallback([this, &categories = options.categories, callback = options.callback] {
        // The bar's `lifetime` goes along as the owner. `show` runs before the callback, so the
        // bar already shows the choice when its owner hears of it.
        open(ui, categories, lifetime, [this, callback](const CategoryChip& choice) {
            show(choice);
            if (callback)
                callback(choice);
        });
    });
}

double FiltersBar::buttonWidth() const
{
    return button_.width();
}

// An empty tag stands for "wszystkie": the glyph turns white and the label is emptied, so that
// title is not written under the button.
void FiltersBar::show(const CategoryChip& choice)
{
    const bool isNarrowed = !choice.tag.empty();
    button_.icon()->setColor(isNarrowed ? ui.colors.primary : white);
    label_.setText(isNarrowed ? choice.title : "");
}

} // namespace fuvo
