/*
 * Makes the heart button of the open store and switches that store in or out of the favourites in
 * the temporary data. A tap runs toggle, which flips the list before it sends the request, so the
 * customer sees the change without waiting. Each flip emits changes_, on which the hearts read the
 * list again. A request that fails or is abandoned flips the store back.
 */
#include "app/misc/favorite_stores.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "app/data/requests/account.h"
#include "app/data/temp_data.h"
#include "app/misc/failure_toast.h"
#include "app_framework/data/api.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

constexpr double buttonRadius = 16;
constexpr double heartSize = 16;

FavoriteStoreEntry entryOf(const StorePtr& store)
{
    if (!store)
        return {};
    return {.objectId = store->objectId, .imageUrl = store->logoUrlAdmin.url, .name = store->name};
}

} // namespace

FavoriteStores::FavoriteStores(TempData& tempData, app_framework::Api& api, ui_framework::Ui& ui,
                               const app_framework::Strings& strings)
    : tempData_(tempData), api_(api), ui_(ui), strings_(strings)
{
}

ui_framework::Button& FavoriteStores::newButton(platform::Group& parent)
{
    using namespace ui_framework;

    // A copy of the entry goes into the callbacks, so the button keeps to this store even when
    // another one is opened later. With no open store the objectId is empty, and toggle ignores
    // the tap.
    const FavoriteStoreEntry store = entryOf(tempData_.get(temp::store));
    const auto heart = [this, store] { return isFavorite(store.objectId) ? glyphs::heart : glyphs::heartOutline; };
    ButtonOptions options{
        .look = Look::android,
        .config = {.style = ButtonStyle::floating,
                   .radius = ui_.screen.toPx(buttonRadius),
                   .color = ui_.colors.white,
                   .shadow = noShadow,
                   .touchCallback = [this, store] { toggle(store); }},
        .icon = {.text = heart(), .fontSize = ui_.screen.toPx(heartSize), .color = ui_.colors.accent},
    };
    Button& button = ui_.newButton(parent, std::move(options));
    changes_.subscribe(button.lifetime, [&button, heart] { button.icon()->setText(heart()); });
    return button;
}

bool FavoriteStores::isFavorite(std::string_view storeObjectId) const
{
    return std::ranges::count(tempData_.get(temp::favoriteStore), storeObjectId, &FavoriteStoreEntry::objectId) > 0;
}

void FavoriteStores::toggle(const FavoriteStoreEntry& store)
{
    if (store.objectId.empty())
        return;

    flip(store);
    // The undo is the same flip again: a store that the tap added is found and removed, and one
    // that it removed is appended.
    const auto undo = [this, store] {
        flip(store);
        showFailureToast(ui_, strings_);
    };
    api_.get(requests::setFavoriteStore, answers_,
             {.tag = "setFavoriteStore", .onError = undo, .onAbandoned = [this, store] { flip(store); }});
}

void FavoriteStores::forgetCustomer()
{
    // Renewed before the list is cleared, as an old request that flipped its store back afterwards
    // would put it into the emptied list.
    answers_.renew();
    tempData_.clear(temp::favoriteStore);
    changes_.emit();
}

void FavoriteStores::flip(const FavoriteStoreEntry& store)
{
    auto favorites = tempData_.get(temp::favoriteStore);
    // Removing nothing means that the store was not a favourite, so it is added at the end.
    if (std::erase_if(favorites, [&](const auto& entry) { return entry.objectId == store.objectId; }) == 0)
        favorites.push_back(store);
    tempData_.set(temp::favoriteStore, std::move(favorites));
    changes_.emit();
}

} // namespace fuvo
