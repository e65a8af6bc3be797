/*
 * Turns product and store records into the options that tiles and cards are built from. A
 * product's tile looks up its store for the title and for the substitute picture, and amounts that
 * are absent become empty texts.
 */
#include "app/screen/catalogue_cards.h"

#include "app/misc/stores.h"
#include "app/misc/text_forms.h"

namespace fuvo {

std::string compactPrice(std::optional<double> amount)
{
    // Tests whether there is an amount, not whether it differs from zero, so a price of 0 is still
    // written out.
    return amount ? numberText(*amount) + "zł" : "";
}

WallItem::Options productTile(const Product& product, const Stores& stores)
{
    const Stores::BasicData store = stores.getStoreBasicData(product.storeObjectId);
    // The reference may point into the local store record, so that record has to stay alive until
    // the options are built.
    const File& picture = product.smallImage() ? product.smallImage() : store.logoUrlAdmin;
    return {.image = {.remote = RemotePicture::of(picture), .placeholder = placeholders::item},
            .title = {store.name},
            .description = {product.name},
            .price = {.text = compactPrice(product.price), .value = product.price},
            .original_price = compactPrice(product.originalPrice)};
}

StoreItem::Options storeCard(const Store& store, const Stores& stores)
{
    const std::optional<double>& minimum = store.deliveryInformation.minimum_order;
    return {.banner = {.remote = RemotePicture::of(store.imageSmallUrlAdmin)},
            .label = {store.label},
            .name = {store.name},
            .minimum_order = minimum ? "min. " + numberText(*minimum) + " zł" : "",
            .distance = store.distance ? numberText(*store.distance) + "km" : "",
            .is_open = stores.isOpen(store.isOpen, store.openingHours),
            .zero_waste = store.features.zero_waste};
}

} // namespace fuvo
