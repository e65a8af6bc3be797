/*
 * Finds the store by the id in the screen parameters, keeps a copy and gives its name and address
 * to the view. The UI is locked from the start of onCreate until the fade-in ends. The map and
 * call actions then work from the copy.
 */
#include "app/fragments/store_info/store_info.h"

#include "app/data/screen_params/store.h"
#include "app/misc/outside_links.h"
#include "app/misc/text_forms.h"
#include "platform/services/system.h"

namespace fuvo {

namespace {

// Flat 3 in Gdynia adds " 3, Gdynia" after the street; an empty part adds no separator.
std::string addressLine(const StoreAddressInformation& address)
{
    std::string line = streetAndNumber(address.street, address.building_number);
    if (!address.flat_number.empty())
        line += ' ' + address.flat_number;
    if (!address.city.empty())
        line += ", " + address.city;
    return line;
}

} // namespace

void StoreInfoFragment::onCreate()
{
    app.lockUiWhile(lifetime);
    // When the lookup gives null, store_ stays default-built and the page is made from that.
    if (const StorePtr listed = app.stores.getStore(params<StoreInfoParams>().store_object_id))
        store_ = *listed;
    view_.addRows(store_.objectId, store_.name, addressLine(store_.addressInformation));
    view_.fadeIn([this] { app.lockUi(false); });
}

void StoreInfoFragment::backTouched()
{
    view_.fadeOut([this] { close(); });
}

void StoreInfoFragment::showOnMap()
{
    if (store_.location)
        app.platform.system.openUrl(mapUrl(config.maps, *store_.location));
}

void StoreInfoFragment::call()
{
    dial(app.platform.system, app.strings, lifetime, store_.addressInformation.phone_number);
}

} // namespace fuvo
