/*
 * Turns a product into list items, each a height fixed at once and a drawing function that the
 * list calls later. `productRows` decides which rows a product gets and in what order, and `Rows`
 * builds most of them. Because drawing comes later, the functions hold copies of the texts and
 * numbers they need, not references to the product. Signs with captions share one path: `signs`
 * makes the row and centres it, `insertCaptioned` adds each entry.
 */
#include "app/fragments/product/product_rows.h"

#include <algorithm>
#include <array>

#include "app/misc/text_forms.h"
#include "app/screen/detail_rows.h"
#include "app/services/allergen.h"
#include "app/ui/store_product_row.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

// The sizes below are in layout units. They must go through `px` once before they meet measured
// widths and heights, which are in pixels.
constexpr double textPadding = 24;
constexpr double freeTextPadding = 32;
constexpr double nameSize = 26;
constexpr double priceSize = 20;
constexpr double bodySize = 16;
constexpr double noteSize = 12;
constexpr double weightHeight = 50;
// Room for the sign (32) and the gap below it (8), with 24 left as padding around the whole.
constexpr double zeroWastePadding = 64;

constexpr double signsHeight = 74;
constexpr double signSize = 32;
constexpr double signRise = 9;
constexpr double captionDrop = 18;
constexpr double signSpacing = 8;
constexpr double cutleryOffset = 6;
constexpr double chilliWidth = 24;
constexpr double chilliSpacing = 2;
// Entry 0 belongs to level 1. The length of this array also decides which levels get a caption.
constexpr std::array spiceCaptions{"lekko ostre", "ostre", "bardzo ostre"};

constexpr auto zeroWasteNote =
    "Produkty 'TALVIK' są to: ostatnie sztuki, produkty z krótkim czasem ważności, produkty nadwyżkowe. "
    "Zamówienie powinny być odebrane tego same dnia w którym zostały zakupione.";

/// Makes each kind of row. A row's drawing runs long after this is gone, so it captures a copy.
class Rows {
public:
    explicit Rows(Ui& ui) : ui_(ui), width_(ui.screen.contentWidth) {}

    [[nodiscard]] ScrollItemOptions title(const Product& product) const
    {
        const TextLook nameLook{ui_.fonts.semi_bold, px(nameSize), ui_.colors.black};
        const TextLook priceLook{ui_.fonts.regular, px(priceSize), ui_.colors.primary};
        const std::string price = priceText(amountOrNothing(product.price));
        const std::string before = priceText(amountOrNothing(product.originalPrice));
        // The name gets what the measured price leaves of the line, so a long name wraps instead
        // of running into the price. The same width serves for the height below, so the measured
        // wrapping matches the drawn one.
        const double nameWidth =
            textWidth() -
            ui_.platform.stage.measure({.text = price, .font = priceLook.font, .fontSize = priceLook.fontSize}).width;

        const auto draw = [=, *this, name = product.name](ScrollRow& row) {
            addText(row, nameLook, {.text = name, .x = left(), .width = nameWidth, .anchorX = 0});
            // Positions count from the middle of the row, so `-left()` is its right edge, and
            // `anchorX` 1 makes the price end there.
            auto& present = addText(row, priceLook, {.text = price, .x = -left(), .anchorX = 1});
            if (before.empty())
                return;
            auto& struck = addStruckText(ui_, row, {priceLook.font, px(bodySize), priceLook.color}, before);
            // The former price sits above the present one, each shifted by half the other's height
            // so that the pair stays centred. With heights 20 and 24 the struck text is at -12 and
            // the present price at 10, which together span -22 to 22.
            struck.setPosition(-left() - struck.width() / 2, -present.height() / 2);
            present.setY(struck.height() / 2);
        };
        return {.height = heightOf(product.name, nameLook, nameWidth) + px(textPadding), .onRender = draw};
    }

    [[nodiscard]] ScrollItemOptions weight(double grams) const
    {
        const auto draw = [*this, grams](ScrollRow& row) {
            const auto& label = addText(row, {ui_.fonts.semi_bold, px(bodySize), ui_.colors.blackLite},
                                        {.text = "waga około: ", .x = left(), .anchorX = 0});
            // The number starts where the label ends, so the label must be drawn first to know its
            // width. A weight of 350 grams is divided to 0.35 before it is formatted.
            addText(row, {ui_.fonts.regular, px(bodySize), ui_.colors.blackLite},
                    {.text = numberText(grams / 1000) + "kg", .x = left() + label.width(), .anchorX = 0});
        };
        return {.height = px(weightHeight), .onRender = draw};
    }

    [[nodiscard]] ScrollItemOptions zeroWaste() const
    {
        const auto draw = [*this](ScrollRow& row) {
            auto& text = addNote(row, zeroWasteNote);
            // The text moves down by half of sign and gap, and the sign up by half of text and
            // gap. In units, a text 60 high spans -10 to 50 and the sign -50 to -18, which leaves
            // the gap of 8 and centres both.
            text.setY(px(signSize + signSpacing) / 2);
            addSign(row, "zero_waste", ui_.colors.green).setY(-(text.height() + px(signSpacing)) / 2);
        };
        return {.height = heightOf(zeroWasteNote, noteLook(), textWidth()) + px(zeroWastePadding), .onRender = draw};
    }

    [[nodiscard]] ScrollItemOptions note(const std::string& text, double padding = textPadding) const
    {
        return paragraphRow(ui_, text, noteLook(), padding);
    }

    [[nodiscard]] ScrollItemOptions markings(ProductMarkings markings) const
    {
        return signs([*this, markings](StackPanel& line) {
            const TextLook glyph{ui_.fonts.icons, px(signSize), ui_.colors.gray};
            if (markings.cutlery_required) {
                insertCaptioned(line, "wymaga sztućcy", [&](Group& sign) {
                    // Fork and knife are two glyphs shifted apart to read as one sign.
                    addText(sign, glyph, {.text = ui_.fonts.icon.fork, .x = -px(cutleryOffset)});
                    addText(sign, glyph, {.text = ui_.fonts.icon.knife, .x = px(cutleryOffset)});
                });
            }
            if (markings.heating_required)
                insertCaptioned(line, "wymaga podgrzania",
                                [&](Group& sign) { addText(sign, glyph, {.text = ui_.fonts.icon.flame}); });
        });
    }

    [[nodiscard]] ScrollItemOptions diets(const std::vector<std::string>& diets) const
    {
        return signs([*this, diets](StackPanel& line) {
            for (const std::string& diet : diets) {
                // A diet that is not known is left out, as its name also becomes part of the
                // picture's file name in `addSign`.
                if (isKnownDiet(diet))
                    insertCaptioned(line, diet, [&](Group& sign) { addSign(sign, "diet_" + diet, ui_.colors.gray); });
            }
        });
    }

    [[nodiscard]] ScrollItemOptions spiceLevel(int level) const
    {
        const double step = px(chilliWidth) + px(chilliSpacing);
        // Caps the chillies at what fits the content width, so a very high level cannot run off
        // the row.
        const int count = std::min(level, static_cast<int>(width_ / step));
        const auto drawChillies = [=, *this](Group& sign) {
            // Spreads the chillies evenly around the middle: with a step of 26, three stand at
            // -26, 0 and 26, and two at -13 and 13.
            for (int chilli = 0; chilli < count; ++chilli)
                addSign(sign, "spice_level", white, chilliWidth).setX((chilli - (count - 1) / 2.0) * step);
        };
        return signs([=, *this](StackPanel& line) {
            // The level must be at least 1, since level 1 reads entry 0; `productRows` sees to
            // that. Levels above 3 get chillies but an empty caption.
            insertCaptioned(line, level <= std::ssize(spiceCaptions) ? spiceCaptions[level - 1] : "", drawChillies);
        });
    }

private:
    [[nodiscard]] double px(double units) const { return ui_.screen.toPx(units); }
    [[nodiscard]] double left() const { return detailLeftEdge(ui_); }
    [[nodiscard]] double textWidth() const { return detailTextWidth(ui_); }
    [[nodiscard]] TextLook noteLook() const { return {ui_.fonts.regular, px(noteSize), ui_.colors.grayDarkExtra}; }

    [[nodiscard]] double heightOf(const std::string& text, const TextLook& look, double width) const
    {
        return ui_.helper.getTextHeight(text, look.fontSize, look.font, width);
    }

    Text& addNote(Group& row, std::string text) const
    {
        return addText(row, noteLook(), {.text = std::move(text), .width = textWidth(), .align = Align::center});
    }

    // The width is in layout units and converted here, so callers pass it unconverted. The name
    // `spice_level` loads `app/images/spice_level_icon_64.png`.
    Picture& addSign(Group& parent, const std::string& name, Color tint, double width = signSize) const
    {
        return parent.add<Picture>({.file = {"app/images/" + name + "_icon_64.png"},
                                    .width = px(width),
                                    .height = px(signSize),
                                    .tint = tint});
    }

    /// A row that centres a line of captioned signs.
    [[nodiscard]] ScrollItemOptions signs(std::function<void(StackPanel&)> fill) const
    {
        const auto draw = [*this, fill = std::move(fill)](ScrollRow& row) {
            auto& line =
                ui_.newStackPanel(row, {.orientation = StackOrientation::horizontal, .spacing = px(signSpacing)});
            fill(line);
            // The line's width is known only after `fill` has added the entries, so centring comes
            // last.
            line.setX(-line.width() / 2);
        };
        return {.height = px(signsHeight), .onRender = draw};
    }

    void insertCaptioned(StackPanel& line, std::string caption, const std::function<void(Group&)>& drawSign) const
    {
        auto& entry = line.add<Group>();
        auto& sign = entry.add<Group>();
        // The sign is raised and the caption lowered from the middle of the entry, which puts the
        // caption under the sign.
        sign.setY(-px(signRise));
        drawSign(sign);
        addText(entry, {ui_.fonts.regular, px(noteSize), ui_.colors.gray},
                {.text = std::move(caption), .y = px(captionDrop)});
        line.insert(entry);
    }

    // Copies of `Rows` share this reference, so the `Ui` must outlive each row that can still be
    // drawn.
    Ui& ui_;
    double width_;
};

} // namespace

std::vector<ScrollItemOptions> productRows(Ui& ui, const Product& product, double barsHeight)
{
    const Rows make{ui};
    std::vector<ScrollItemOptions> rows;
    // The first row is present with or without a picture; the blank one keeps the title clear of
    // the bars.
    rows.push_back(product.imageUrlAdmin ? pictureRow(ui, product.imageUrlAdmin) : blankRow(barsHeight));
    rows.push_back(make.title(product));
    if (!product.description.empty())
        rows.push_back(descriptionRow(ui, product.description));
    if (product.weight > 0)
        rows.push_back(make.weight(product.weight));
    if (product.categoryObjectId == "zero_waste")
        rows.push_back(make.zeroWaste());
    rows.push_back(make.note(allergen::getString(product.allergen)));
    // Checked here because `markings` would otherwise give a row of full height with nothing in
    // it.
    if (product.markings.cutlery_required || product.markings.heating_required)
        rows.push_back(make.markings(product.markings));
    if (!product.diets.empty())
        rows.push_back(make.diets(product.diets));
    if (product.spiceLevel > 0)
        rows.push_back(make.spiceLevel(product.spiceLevel));
    return rows;
}

ScrollItemOptions textRow(Ui& ui, const std::string& text)
{
    return Rows{ui}.note(text, freeTextPadding);
}

} // namespace fuvo
