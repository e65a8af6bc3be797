#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/data/screen_params/store.h"
#include "app/scenes/store/store_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// One store's page with its menu, where the customer fills the basket. It makes that store the open one for the
/// basket and the checkout. Opened without a store, as on the way back, it shows the last one again.
class StoreScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onResume() override;
    /// Asks first when that would drop a filled basket.
    void backTouched() override;

    [[nodiscard]] bool isOneStoreBuild() const { return config.app.state == AppState::multi_location; }
    [[nodiscard]] const std::string& currentStoreId() const;
    /// Whether the store lets the rows add to the basket.
    [[nodiscard]] bool canOrder() const;

    void add(const ProductPtr& product);
    void productTouched(const ProductPtr& product);
    void pickupTouched();
    void showSearch();
    void showBasket();
    void openInfo();

private:
    /// Makes the store the current one, and empties the basket if it was another. Answers its record when it is listed.
    StorePtr switchTo(const std::string& objectId);
    /// Opened without a store, as on the way back, the page offers again the order that it was last opened with.
    StoreParams keptParams();
    void enterStore();
    /// `onFailure` runs however the fetch fails; the customer is told of it unless the API layer has dealt with it.
    void getStore(const std::function<void()>& onFailure, bool tellsOfFailure = true);
    void takeOver(const Store& fetched);

    void buildMenu();
    /// The kept products were read at another time of day: those whose hours have passed leave the menu, and their
    /// automatic rows the basket, and a free delivery that ended with them is charged again.
    void dropEndedProducts();
    void redrawMenu();
    /// Empties the list and adds the rows above the menu.
    void replaceRows();
    void addHeaderRows();
    void getProducts();
    /// After a failed products request: what is on screen stays, if it is this store's.
    void keepMenu();
    void showProducts(const ProductList& answer);
    /// `offered` are the products inside their windows, of which the categories hide some.
    void showMenu(const ProductList& offered);
    void updateAutomaticRows();
    void getCategories(ProductList offered);
    void addCategoryRows();
    void showCategories(const ProductList& offered, const CategoryList& categories);
    void finishBuild();
    void cancelBuild();

    void chooseStore();
    void offerStores(const StoreList& stores);
    void pickStore(const StorePtr& picked);

    /// Outlasts the page, so that one built again, as on the way back from the checkout, shows the same store with
    /// the menu that it showed last until an answer replaces it.
    struct Memory {
        std::string currentStoreId;
        std::string menuStoreId; ///< Whose products these are; empty until a menu has been shown.
        ProductList products;
        std::pair<std::string, CategoryList> categories; ///< The last that were read, by the menu that they are of.
        std::pair<std::string, std::vector<OrderProduct>> reorder; ///< An order's lines, by the store that they are of.
    };

    Memory& memory_ = app.remembered<Memory>();
    StoreParams params_ = keptParams();
    StorePtr store_ = switchTo(params_.store_object_id); ///< The store list's own record; null until there is one.
    std::string enteredStoreId_;
    bool isAskingToLeave_ = false;
    StoreView view_{*this};
};

} // namespace fuvo
