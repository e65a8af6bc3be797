#include "app/scenes/stores/stores.h"

#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "app/misc/text_forms.h"
#include "app/scenes/stores/store_list_rules.h"
#include "platform/services/system.h"

namespace fuvo {

void StoresScene::onCreate()
{
    memory_.storeType = params<StoresParams>().store_type.value_or(memory_.storeType);
    if (memory_.searchText.empty())
        return showFullList();
    search(memory_.searchText);
    view_.setSearchText(memory_.searchText);
}

void StoresScene::onShow()
{
    if (params<StoresParams>().set_focus)
        view_.setFocus();
}

void StoresScene::backTouched()
{
    view_.removeFocus();
    memory_.searchText.clear();
    Scene::backTouched();
}

void StoresScene::showFullList()
{
    const StoreList all = app.stores.getList();
    if (all.empty())
        view_.showMessage("Niestety, ale tutaj jeszcze jest pusto");
    else
        view_.showStores(storesMatching(all, memory_.storeType, ""));
}

void StoresScene::search(const std::string& text)
{
    memory_.searchText = text;
    const StoreList found = storesMatching(app.stores.getList(), memory_.storeType, text);
    if (found.empty())
        view_.showMessage("Niestety, nie znaleźliśmy nic co pasuje");
    else
        view_.showStores(found);
}

void StoresScene::searchSubmittedCalllback()
{
    view_.removeFocus();
}

void StoresScene::onRowTouch(const Store& store)
{
    if (!store.misc.override_store_page.empty()) {
        app.platform.system.openUrl(store.misc.override_store_page);
        return;
    }
    if (store.objectId.empty() || store.userObjectId.empty())
        return showAlert("Problem", "Jest problem z tym lokalem. Spróbuj później.");

    const StoreAddressInformation& address = store.addressInformation;
    app.temp_data.set(temp::storeObjectId, store.objectId);
    app.temp_data.set(temp::storeUserObjectId, store.userObjectId);
    app.temp_data.set(temp::storeDeliveryType, store.deliveryType);
    app.temp_data.set(temp::storeName, store.name);
    app.temp_data.set(temp::storeAddress, streetAndNumber(address.street, address.building_number));
    app.goTo("store", {.params = StoreParams{.store_object_id = store.objectId}});
}

} // namespace fuvo
