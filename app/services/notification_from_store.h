#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/misc/collaborators.h"
#include "platform/core/signal.h"

namespace fuvo {

class Stores;

enum class BellSize { small, large };

/// The promotional notifications that this install follows, by topic, for all stores or for one. A change takes effect
/// at once and is undone if the backend refuses it.
class NotificationFromStore {
public:
    using Tags = std::vector<std::string>;

    NotificationFromStore(app_framework::Api& api, ui_framework::Ui& ui, const app_framework::Strings& strings,
                          const TempData& tempData, const Stores& stores);

    /// Takes over the `pushTags` of this install's Device record.
    void setInitialState(Tags tags);
    [[nodiscard]] const Tags& subscribedTags() const { return subscribed_; }

    /// Shows the picker with every topic; for all stores unless one is named.
    void openOptions(const std::string& storeObjectId = {});

    /// The bell that opens a store's picker. It is filled while one of its topics is followed.
    ui_framework::Button& newButton(platform::Group& parent, const std::string& storeObjectId = {},
                                    BellSize size = BellSize::small);

    /// Adds tags on the backend alone.
    void setTags(Tags tags);

private:
    struct Topic {
        std::string tag; ///< With the store's id, for one store.
        std::string title;
        std::string description;
    };
    using Topics = std::vector<Topic>;

    [[nodiscard]] static Topics topicsFor(const std::string& storeObjectId, bool withZeroWaste);
    [[nodiscard]] bool isFollowed(const Topic& topic) const;
    void showPicker(const std::string& title, const Topics& topics);
    void save(const Topics& offered, const Tags& chosen);
    void replaceTags(const Tags& removed, const Tags& added);

    app_framework::Api& api_;
    ui_framework::Ui& ui_;
    const app_framework::Strings& strings_;
    const TempData& tempData_;
    const Stores& stores_;
    Tags subscribed_;
    platform::Signal<void()> changes_;
    platform::Lifetime answers_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
