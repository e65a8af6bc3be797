#pragma once

#include "app/data/records/store.h"
#include "app/screen/page.h"

namespace fuvo {

class StoresScene;

class StoresView : public Page {
public:
    explicit StoresView(StoresScene& scene);

    /// These two replace the rows and return the list to its top.
    void showStores(const StoreList& stores);
    void showMessage(std::string message);

    void setSearchText(std::string searchText);
    void setFocus();
    void removeFocus();

private:
    StoresScene& scene_;
    ui_framework::Searchbar& searchbar_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
