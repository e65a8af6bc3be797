#pragma once

#include <optional>
#include <string>

#include "app/scenes/store/menu.h"
#include "app/scenes/store/store_bars.h"
#include "app/scenes/store/store_terms.h"
#include "app/screen/page.h"
#include "app/ui/checkout_rows.h"

namespace fuvo {

class StoreScene;

class StoreView : public Page {
public:
    explicit StoreView(StoreScene& scene);

    void showStore(const std::string& name) { top_.showStore(name); }
    /// Replaces the one that is shown.
    void showBottomMessage(const std::optional<BottomMessage>& message);
    /// For after the basket was cleared, of which it tells nobody.
    void showBasketAnew();

    /// The list keeps its position for the rows that follow.
    void removeAllItems();
    void addStatusbarSpace();
    void addStoreInfoBanner(std::string name, std::string openingTime, const File& picture);
    void addTerms(DeliveryPicture terms, std::string text);
    void addSearchBar(const std::string& storeName);
    void addSections(const MenuSections& sections);
    /// Sections with a chip each in the category strip.
    void addCategories(const MenuSections& categories);
    /// Call it after the last row.
    void updateScroll();

    [[nodiscard]] bool hasProductRows() const;
    void updateCounters();
    /// To the first row of a product or the header of a category, if there is one.
    void scrollTo(const std::string& objectId);

private:
    [[nodiscard]] ui_framework::ScrollView& addMenuList();
    [[nodiscard]] double footY() const;
    void addHeader(const MenuSection& section);
    void addProductItem(const ProductPtr& product);
    void drawSearchField(platform::Group& row, const std::string& prompt);

    StoreScene& scene_;
    ui_framework::ScrollView& list_;
    StoreBars top_;
    platform::Ref<platform::Group> message_;
    platform::Ref<platform::Group> basketBar_;
};

} // namespace fuvo
