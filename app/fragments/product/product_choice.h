#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/services/product_options.h"

namespace fuvo {

/// The position of the first size that is available and has a price.
[[nodiscard]] std::optional<std::size_t> defaultSize(const Product& product);

/// Exactly one of its options is chosen at all times.
[[nodiscard]] bool isRequiredSingleChoice(const OptionGroup& group);

/// The size and options picked for one unit of a product, and their price, which is what the basket will charge.
/// Positions count from 0.
class ProductChoice {
public:
    /// Starts with the default size.
    explicit ProductChoice(Product product);

    [[nodiscard]] const Product& product() const { return product_; }

    /// Takes the groups that have options, and picks the first option of each required single choice.
    void offer(const OptionGroups& groups);
    [[nodiscard]] const OptionGroups& groups() const { return groups_; }

    /// Answers false, and changes nothing, for a size that is not available.
    bool chooseSize(std::size_t position);
    [[nodiscard]] std::optional<std::size_t> size() const { return size_; }
    /// Empty without a size.
    [[nodiscard]] std::string sizeTag() const;

    /// Picks an option or takes it out. Answers false, and changes nothing, when its group is full.
    bool toggleOption(std::size_t group, const OptionItem& option);
    [[nodiscard]] bool isChosen(std::size_t group, const OptionItem& option) const;
    /// Group by group, each in the order of choosing.
    [[nodiscard]] std::vector<OptionItem> chosenOptions() const;

    /// The last group that asks for options and has too few or too many.
    [[nodiscard]] std::optional<std::size_t> lastUnmetGroup() const;

    /// What an option lists for the chosen size, or else its own price.
    [[nodiscard]] double optionPrice(const Product& option) const;
    [[nodiscard]] double price() const;

private:
    Product product_;
    std::optional<std::size_t> size_;
    OptionGroups groups_;
    std::vector<std::vector<OptionItem>> chosen_; ///< One list for each of `groups_`.
};

} // namespace fuvo
