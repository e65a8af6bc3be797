#pragma once

#include <optional>

#include "app/data/requests/catalogue.h"
#include "app/scenes/stores/stores_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The stores that the last search found, narrowed by name while the customer types. It asks the backend only when no
/// search has found any, as when the feed could not read them.
class StoresScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onShow() override;
    void backTouched() override;

    void search(const std::string& text);
    void searchSubmittedCalllback();
    void onRowTouch(const Store& store);

private:
    /// The search outlasts a visit to a store.
    struct Memory {
        std::string searchText;
        std::string storeType;
        std::optional<StoresQuery> search;
    };

    /// Only the answer to the opener's search, for this customer at this address, lists its stores: another search
    /// found other stores, and a store that its page added is no answer. An empty answer is one.
    [[nodiscard]] bool knowsStores() const;
    void readStores();
    void showStores();
    void showFullList();
    void showFailure();

    Memory& memory_ = app.remembered<Memory>();
    StoresView view_{*this};
};

} // namespace fuvo
