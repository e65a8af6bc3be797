#pragma once

#include <string_view>

#include "app/data/records/user.h"
#include "app/misc/collaborators.h"
#include "platform/core/signal.h"

namespace fuvo {

/// Edits the favourite stores of the temporary data and keeps the backend's list in step with them.
class FavoriteStores {
public:
    FavoriteStores(TempData& tempData, app_framework::Api& api, ui_framework::Ui& ui,
                   const app_framework::Strings& strings);

    /// The heart of the open store.
    ui_framework::Button& newButton(platform::Group& parent);

    [[nodiscard]] bool isFavorite(std::string_view storeObjectId) const;

    /// Takes effect at once. If the backend then refuses, it is undone, wherever the customer is by then.
    void toggle(const FavoriteStoreEntry& store);

    void forgetCustomer();

private:
    void flip(const FavoriteStoreEntry& store);

    TempData& tempData_;
    app_framework::Api& api_;
    ui_framework::Ui& ui_;
    const app_framework::Strings& strings_;
    platform::Signal<void()> changes_;
    platform::Lifetime answers_;
};

} // namespace fuvo
