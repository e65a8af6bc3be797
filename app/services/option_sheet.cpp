/*
 * Turns an option group into a select sheet and puts what is chosen into the basket as variants of
 * the product. The same lambda serves the sheet's callback, which takes one choice, and the
 * confirm button, which runs it for each of several.
 */
#include "app/services/option_sheet.h"

#include "app/misc/basket.h"
#include "app_framework/resources/strings.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/select.h"

namespace fuvo {

void showOptionSheet(ui_framework::Ui& ui, const app_framework::Strings& strings, Basket& basket, platform::Owner owner,
                     const Product& product, const OptionGroup& group)
{
    using namespace ui_framework;

    // Without a maximum, every item may be chosen. Three items then put a 3 in the title, while a
    // limit of 1 shows no number and leaves the confirm button inactive.
    const int limit = group.rule.maximum.value_or(static_cast<int>(group.items.size()));
    const std::string limitText = limit > 1 ? " " + std::to_string(limit) : "";
    const std::string description = strings.getKey("variant_option_for") + ": " + product.name;
    const auto add = [&basket, product, description, items = group.items](const SelectChoice& choice) {
        // Choices count from 1. The copy is a plain Product, without the title and parent id that
        // OptionItem adds.
        Product option = items.at(choice.index - 1);
        option.description = description;
        basket.addVariant(product, std::move(option));
    };

    SelectOptions options{
        .config = {.limit_of_selection = limit, .require_selection = true},
        .title = {.text = strings.getKey("word_select") + limitText + " " + group.name},
        .confirm = {.isActive = limit > 1},
        .callback = add,
    };
    options.confirm.callback = [add](const SelectChoices& choices) {
        for (const SelectChoice& choice : choices)
            add(choice);
    };
    for (const OptionItem& item : group.items)
        options.items.push_back({.title = item.title});
    ui.select.create(std::move(owner), std::move(options));
}

} // namespace fuvo
