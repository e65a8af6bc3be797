#pragma once

#include "app/scenes/stores/stores_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The stores that the last search found, narrowed by name while the customer types. It asks the backend nothing.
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
    };

    void showFullList();

    Memory& memory_ = app.remembered<Memory>();
    StoresView view_{*this};
};

} // namespace fuvo
