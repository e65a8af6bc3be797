/*
 * Holds the picked size and options and works out from them the price and which group still needs
 * attention. `offer` grows `groups_` and `chosen_` together, so one position addresses both. The
 * price is computed anew on each call, so no stored total can go stale.
 */
#include "app/fragments/product/product_choice.h"

#include <algorithm>

namespace fuvo {

std::optional<std::size_t> defaultSize(const Product& product)
{
    const auto& sizes = product.modifiers;
    const auto found = std::ranges::find_if(sizes, [](const auto& size) { return size.is_active && size.price; });
    // With no match there is no size, and `price` starts from the product's own price.
    return found == sizes.end() ? std::nullopt : std::optional<std::size_t>(found - sizes.begin());
}

bool isRequiredSingleChoice(const OptionGroup& group)
{
    return group.rule.minimum == 1 && group.rule.maximum == 1;
}

ProductChoice::ProductChoice(Product product) : product_(std::move(product)), size_(defaultSize(product_)) {}

void ProductChoice::offer(const OptionGroups& groups)
{
    for (const OptionGroup& group : groups) {
        // Skipped groups take no position, so later calls must count in `groups()`, not in the
        // list passed in.
        if (group.items.empty())
            continue;
        groups_.push_back(group);
        chosen_.emplace_back();
        // Picked here so that the group holds one option before the first tap.
        if (isRequiredSingleChoice(group))
            chosen_.back().push_back(group.items.front());
    }
}

bool ProductChoice::chooseSize(std::size_t position)
{
    // `at` throws for a position beyond the last size.
    if (!product_.modifiers.at(position).is_active)
        return false;
    size_ = position;
    return true;
}

std::string ProductChoice::sizeTag() const
{
    return size_ ? product_.modifiers[*size_].tag : "";
}

bool ProductChoice::toggleOption(std::size_t group, const OptionItem& option)
{
    std::vector<OptionItem>& chosen = chosen_.at(group);
    const std::optional<int> maximum = groups_[group].rule.maximum;

    // Replacing the list means a tap on the chosen option keeps it. In other groups removal is
    // tried before the limit, so with 2 of 2 chosen a third is refused but either of the two can
    // be taken out.
    if (isRequiredSingleChoice(groups_[group]))
        chosen = {option};
    else if (isChosen(group, option))
        std::erase_if(chosen, [&](const OptionItem& other) { return other.objectId == option.objectId; });
    else if (!maximum || std::ssize(chosen) < *maximum)
        chosen.push_back(option);
    else
        return false;
    return true;
}

bool ProductChoice::isChosen(std::size_t group, const OptionItem& option) const
{
    return std::ranges::count(chosen_.at(group), option.objectId, &OptionItem::objectId) > 0;
}

std::vector<OptionItem> ProductChoice::chosenOptions() const
{
    std::vector<OptionItem> options;
    for (const auto& chosen : chosen_)
        options.insert(options.end(), chosen.begin(), chosen.end());
    return options;
}

std::optional<std::size_t> ProductChoice::lastUnmetGroup() const
{
    // The test comes before the decrement, so three groups are visited as 2, 1, 0 and an empty
    // list ends at once.
    for (std::size_t group = groups_.size(); group-- > 0;) {
        const ProductRule& rule = groups_[group].rule;
        const int count = static_cast<int>(chosen_[group].size());
        // A group with minimum 0 is never unmet. Without a maximum, `value_or(count)` compares the
        // count with itself, so it cannot be too high.
        if (rule.minimum > 0 && (count < rule.minimum || count > rule.maximum.value_or(count)))
            return group;
    }
    return std::nullopt;
}

double ProductChoice::optionPrice(const Product& option) const
{
    const double ownPrice = option.price.value_or(0);
    const std::string tag = sizeTag();
    const auto entry = std::ranges::find(option.modifiers, tag, &ProductModifier::tag);
    // With an own price of 3 and an entry of 4 for the chosen size, the result is 4. It is 3
    // without a size, without an entry, or with an entry that has no price.
    return tag.empty() || entry == option.modifiers.end() ? ownPrice : entry->price.value_or(ownPrice);
}

double ProductChoice::price() const
{
    double total = product_.price.value_or(0);
    // The size's price replaces the product's rather than adding to it: product 20, size 25 and
    // options of 3 and 2 make 30.
    if (size_)
        total = product_.modifiers[*size_].price.value_or(total);
    for (const OptionItem& option : chosenOptions())
        total += optionPrice(option);
    return total;
}

} // namespace fuvo
