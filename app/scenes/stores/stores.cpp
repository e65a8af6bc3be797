#include "app/scenes/stores/stores.h"

#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "app/misc/text_forms.h"
#include "app/scenes/stores/store_list_rules.h"
#include "platform/services/system.h"

namespace fuvo {

namespace {

constexpr auto storesTag = "getStores_stores";

} // namespace

void StoresScene::onCreate()
{
    const StoresParams given = params<StoresParams>();
    memory_.storeType = given.store_type.value_or(memory_.storeType);
    if (given.search)
        memory_.search = given.search;
    if (!memory_.searchText.empty())
        view_.setSearchText(memory_.searchText);
    if (knowsStores())
        showStores();
    else if (memory_.search)
        readStores();
    else
        showFailure();
}

bool StoresScene::knowsStores() const
{
    if (memory_.search)
        return app.stores.answers(StoresSearch::of(*memory_.search, app.temp_data));
    return app.stores.answersAlongside(StoresSearch::of({}, app.temp_data));
}

void StoresScene::readStores()
{
    cancelWhenLeft(storesTag);
    const auto fail = [this] {
        view_.hideLoader();
        showFailure();
    };
    view_.showLoader();
    app.api.get(requests::getStores, untilLeft,
                {.tag = storesTag,
                 .query = *memory_.search,
                 .onSuccess =
                     [this](const StoreList&) {
                         view_.hideLoader();
                         showStores();
                     },
                 .onError = fail,
                 .onAbandoned = fail});
}

void StoresScene::showStores()
{
    if (memory_.searchText.empty())
        showFullList();
    else
        search(memory_.searchText);
}

void StoresScene::showFailure()
{
    view_.showMessage("Nie udało się wczytać lokali. Spróbuj ponownie.");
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
    // Until there are stores to look through, what the screen says of them stays.
    if (!knowsStores())
        return;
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
