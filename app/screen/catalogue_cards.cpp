#include "app/screen/catalogue_cards.h"

#include "app/misc/stores.h"
#include "app/misc/text_forms.h"

namespace fuvo {

std::string compactPrice(double amount)
{
    return numberText(amount) + "zł";
}

WallItem::Options productTile(const Product& product, const Stores& stores)
{
    const Stores::BasicData store = stores.getStoreBasicData(product.storeObjectId);
    const File& picture = product.smallImage() ? product.smallImage() : store.logoUrlAdmin;
    return {.image = {.remote = RemotePicture::of(picture), .placeholder = placeholders::item},
            .title = {store.name},
            .description = {product.name},
            .price = {.text = product.price ? compactPrice(*product.price) : "", .value = product.price},
            .original_price = product.originalPrice ? compactPrice(*product.originalPrice) : ""};
}

StoreItem::Options storeCard(const Store& store, const Stores& stores)
{
    const double minimum = store.deliveryInformation.minimum_order;
    return {.banner = {.remote = RemotePicture::of(store.imageSmallUrlAdmin)},
            .label = {store.label},
            .name = {store.name},
            .minimum_order = minimum > 0 ? "min. " + numberText(minimum) + " zł" : "",
            .distance = store.distance ? numberText(*store.distance) + "km" : "",
            .is_open = stores.isOpen(store.isOpen, store.openingHours),
            .zero_waste = store.features.zero_waste};
}

} // namespace fuvo
