/*
 * Shows the followed push tags as bells and switches, and sends the customer's changes to the
 * backend. The shared state is subscribed_: bells and picker read it through isFollowed(), while
 * setInitialState() and replaceTags() write it and then emit changes_, which redraws the bells. A
 * pick runs from showPicker() to save(), which changes subscribed_ first, then sends the request,
 * and reverses the change if that fails.
 */
#include "app/services/notification_from_store.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "app/data/requests/account.h"
#include "app/data/temp_data.h"
#include "app/misc/failure_toast.h"
#include "app/misc/stores.h"
#include "app_framework/data/api.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/select.h"

namespace fuvo {
namespace {

using namespace ui_framework;

constexpr auto generalTitle = "Powiadomienia o";
constexpr double labelSize = 12;

struct BellLook {
    double extent; ///< The small bell's width, the large one's radius.
    double glyphSize;
    double labelY;
};

constexpr BellLook smallBell{64, 40, 26};
constexpr BellLook largeBell{24, 22, 24};

ButtonOptions bellOptions(const Ui& ui, BellSize size)
{
    const BellLook look = size == BellSize::small ? smallBell : largeBell;
    ButtonOptions options{
        .look = Look::android,
        .label = {.text = "ustawienie powiadomień",
                  .fontSize = ui.screen.toPx(labelSize),
                  .y = ui.screen.toPx(look.labelY),
                  .isActive = true},
        .icon = {.fontSize = ui.screen.toPx(look.glyphSize)},
    };
    const double extent = ui.screen.toPx(look.extent);
    if (size == BellSize::small) {
        options.config = {.style = ButtonStyle::icon, .width = extent};
        // The large bell has the accent colour as its ground, so only the small one draws its
        // glyph and label in it.
        options.label.color = options.icon.color = ui.colors.accent;
    } else {
        options.config = {.style = ButtonStyle::floating, .radius = extent, .color = ui.colors.accent};
    }
    return options;
}

} // namespace

NotificationFromStore::NotificationFromStore(app_framework::Api& api, Ui& ui, const app_framework::Strings& strings,
                                             const TempData& tempData, const Stores& stores)
    : api_(api), ui_(ui), strings_(strings), tempData_(tempData), stores_(stores)
{
}

void NotificationFromStore::setInitialState(Tags tags)
{
    // A change that is still under way was made to the earlier list, and must not be undone in this one.
    answers_.renew();
    subscribed_ = std::move(tags);
    changes_.emit();
}

// An empty id gives the tags without a suffix, which stand for all stores. Zero waste is offered
// here in either case, while newButton() may leave it out.
void NotificationFromStore::openOptions(const std::string& storeObjectId)
{
    showPicker(generalTitle, topicsFor(storeObjectId, true));
}

// Title and topics are settled when the bell is made, but what is followed is read again at each
// change and each tap. A store whose name is empty gets the general title.
Button& NotificationFromStore::newButton(platform::Group& parent, const std::string& storeObjectId, BellSize size)
{
    const std::string name = stores_.getStoreKey(storeObjectId, &Store::name);
    const std::string title = name.empty() ? generalTitle : "Powiadomienia z " + name;
    // A bell without a store leaves zero waste out. A store's bell offers it when either the flag
    // in the temporary data or the store's own feature is on.
    const bool withZeroWaste =
        !storeObjectId.empty() &&
        (tempData_.get(temp::featureZeroWaste) || stores_.getStoreKey(storeObjectId, &Store::features).zero_waste);
    const Topics topics = topicsFor(storeObjectId, withZeroWaste);
    const auto glyph = [this, topics] {
        const bool followsAny = std::ranges::any_of(topics, [this](const Topic& topic) { return isFollowed(topic); });
        return followsAny ? glyphs::bell : glyphs::bellOutline;
    };

    ButtonOptions options = bellOptions(ui_, size);
    options.icon.text = glyph();
    options.config.touchCallback = [this, title, topics] { showPicker(title, topics); };
    Button& bell = ui_.newButton(parent, std::move(options));
    // Tied to the bell's own lifetime, because the slot holds a reference to the bell.
    changes_.subscribe(bell.lifetime, [&bell, glyph] { bell.icon()->setText(glyph()); });
    return bell;
}

void NotificationFromStore::setTags(Tags tags)
{
    api_.get(requests::updatePushTags, answers_, {.query = {.add_tags = std::move(tags)}});
}

// For a store with the id "abc" the tags read like "promotion_abc"; for an empty id the same topic
// is plain "promotion".
NotificationFromStore::Topics NotificationFromStore::topicsFor(const std::string& storeObjectId, bool withZeroWaste)
{
    const std::string suffix = storeObjectId.empty() ? "" : "_" + storeObjectId;
    Topics topics{
        {"zero_waste" + suffix, "Talvik", "gdy pojawi sie nowa paczka."},
        {"free_delivery" + suffix, "Darmowa dostawa", "dostawa za 0 zł"},
        {"promotion" + suffix, "Rabaty i zniżki", "drugi produkt gratis, obniżka 30%, 2za1 itp."},
        {"dish_of_the_day" + suffix, "Danie dnia", "dedykowane danie na dany dzień."},
    };
    // Zero waste is removed by its position, so it has to stay the first entry above.
    if (!withZeroWaste)
        topics.erase(topics.begin());
    return topics;
}

bool NotificationFromStore::isFollowed(const Topic& topic) const
{
    return std::ranges::count(subscribed_, topic.tag) > 0;
}

void NotificationFromStore::showPicker(const std::string& title, const Topics& topics)
{
    SelectOptions options{.title = {.text = title},
                          .confirm = {.isActive = true, .label = {.text = "zapisz", .color = ui_.colors.white}}};
    for (const Topic& topic : topics)
        options.items.push_back(
            {.title = topic.title, .description = topic.description, .switchIsOn = isFollowed(topic)});
    // The topics are copied into the callback, so the indices still refer to the list that was
    // shown. They count from 1: choice 1 is topics[0].
    options.confirm.callback = [this, topics](const SelectChoices& choices) {
        Tags chosen;
        for (const SelectChoice& choice : choices)
            chosen.push_back(topics.at(choice.index - 1).tag);
        save(topics, chosen);
    };
    ui_.select.create(lifetime_, std::move(options));
}

// Sends only the difference between the picks and subscribed_. With "promotion" and
// "free_delivery" followed, and "promotion" and "dish_of_the_day" chosen, "free_delivery" is
// removed and "dish_of_the_day" added. Followed tags that were not offered, such as those of other
// stores, stay untouched.
void NotificationFromStore::save(const Topics& offered, const Tags& chosen)
{
    PushTagsQuery change;
    for (const Topic& topic : offered) {
        const auto timesFollowed = std::ranges::count(subscribed_, topic.tag);
        // A tag can stand in subscribed_ more than once. It is listed for removal as many times,
        // so that an undo puts back as many copies as replaceTags() erased.
        if (std::ranges::count(chosen, topic.tag) == 0)
            change.remove_tags.insert(change.remove_tags.end(), timesFollowed, topic.tag);
        else if (timesFollowed == 0)
            change.add_tags.push_back(topic.tag);
    }
    if (change.add_tags.empty() && change.remove_tags.empty())
        return;

    // Done before the request goes out, so that an undo finds the change in place.
    replaceTags(change.remove_tags, change.add_tags);
    // The undo is the same call with the two lists swapped; restored tags go to the end, not to
    // their old places.
    const auto undo = [this, change] {
        replaceTags(change.add_tags, change.remove_tags);
        showFailureToast(ui_, strings_);
    };
    // An abandoned request is undone without the toast, since the API layer has then told the
    // customer the reason itself.
    api_.get(requests::updatePushTags, answers_, {.query = change, .onError = undo, .onAbandoned = [this, change] {
                                                      replaceTags(change.add_tags, change.remove_tags);
                                                  }});
}

// Erasing takes out every copy of a tag, while appending checks nothing, so a tag repeated in
// `added` is repeated in subscribed_ too.
void NotificationFromStore::replaceTags(const Tags& removed, const Tags& added)
{
    for (const std::string& tag : removed)
        std::erase(subscribed_, tag);
    subscribed_.insert(subscribed_.end(), added.begin(), added.end());
    changes_.emit();
}

} // namespace fuvo
