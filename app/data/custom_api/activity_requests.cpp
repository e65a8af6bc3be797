// The user's UserActivity record, which the app writes and never reads back. No failure is reported.

#include "app/app.h"
#include "app/data/custom_api/login_steps.h"
#include "app/data/requests/account.h"

namespace fuvo::custom_api {
namespace {

constexpr std::string_view activityClass = "UserActivity";

/// A login after a longer pause starts a new period.
constexpr std::chrono::hours longestPause{24};

// Holds the fields that start over with a period. The owner and appOpenTotalCount are not among
// them; createActivity adds those for a new record.
Json newPeriod(const RequestLayer& layer)
{
    return {
        {"appOpenTime", layer.unixNow()}, {"addedToBasket", false}, {"enteredCheckout", false},
        {"purchaseCompleted", false},     {"pushSentTime", 0},      {"canSendMessage", true},
    };
}

void saveActivityId(App& app, JsonReader record)
{
    // An answer without an objectId leaves the saved id as it is.
    if (const auto objectId = record["objectId"].text())
        app.save_data.set(saved::userActivityObjectId, *objectId);
}

// The new id arrives with the answer. Until it is saved, markMilestone finds no record and sends
// nothing.
void createActivity(RequestLayer& layer)
{
    App& app = layer.app;
    Json fields = newPeriod(layer);
    fields["userObjectId"] = app.temp_data.get(temp::userObjectId);
    fields["appOpenTotalCount"] = 1;
    fields["ACL"] = accessOnlyFor(app.temp_data.get(temp::userObjectId));
    // The push id may not be known yet, and the record is then created without the field.
    if (app.temp_data.has(temp::oneSignalPushId))
        fields["pushToken"] = app.temp_data.get(temp::oneSignalPushId);
    layer.parse.create(activityClass, fields, layer.silent({}, [&app](JsonReader body) { saveActivityId(app, body); }));
}

void findOrCreateActivity(RequestLayer& layer)
{
    App& app = layer.app;
    // If several records match, the first is taken. A new one is created only when the answer
    // holds a real but empty list, so a malformed reply does not add a duplicate record.
    const auto takeOrCreate = [&layer](JsonReader body) {
        if (const auto records = body["results"].entries(); !records.empty())
            saveActivityId(layer.app, records.front());
        else if (body["results"].isList())
            createActivity(layer);
    };
    layer.parse.query(activityClass, {.where = {{"userObjectId", app.temp_data.get(temp::userObjectId)}}},
                      layer.silent({}, takeOrCreate));
}

/// Sends a milestone until some answer to it has come in this run.
void markMilestone(RequestLayer& layer, const char* field, TempKey<bool> wasSent)
{
    App& app = layer.app;
    const std::string activityId = app.save_data.get(saved::userActivityObjectId);
    // Without a record there is nothing to update, and the flag stays unset, so a later call can
    // still send the milestone.
    if (activityId.empty() || app.temp_data.get(wasSent))
        return;
    // The flag is set when the reply comes, not at sending. A second call before that sends the
    // same true again, which changes nothing.
    layer.parse.update(activityClass, activityId, {{field, true}},
                       [&app, wasSent](const BackendReply&) { app.temp_data.set(wasSent, true); });
}

void userActivityAddedToBasket(RequestLayer& layer, const Call<requests::userActivityAddedToBasket>&)
{
    markMilestone(layer, "addedToBasket", temp::userActivityAddedToBasket);
}

void userActivityPurchaseCompleted(RequestLayer& layer, const Call<requests::userActivityPurchaseCompleted>&)
{
    markMilestone(layer, "purchaseCompleted", temp::userActivityPurchaseCompleted);
}

} // namespace

// Chooses one of three steps: no saved id means finding or creating the record, a pause of more
// than 24 hours starts a new period, and anything else adds one to the count. After exactly 24
// hours the login still counts towards the old period; a minute more starts a new one.
void recordLogin(RequestLayer& layer)
{
    App& app = layer.app;
    const Timestamp now = app.platform.clock.now();
    const std::string activityId = app.save_data.get(saved::userActivityObjectId);
    if (activityId.empty())
        findOrCreateActivity(layer);
    else if (app.save_data.has(saved::lastOpenTimestamp) &&
             now - app.save_data.get(saved::lastOpenTimestamp) > longestPause)
        layer.parse.update(activityClass, activityId, newPeriod(layer));
    else
        layer.parse.update(activityClass, activityId, {{"appOpenTotalCount", increment(1)}});
    // This must follow the comparison above, or the pause would come out as zero. It is saved in
    // all three cases, without waiting for the backend.
    app.save_data.set(saved::lastOpenTimestamp, now);
}

void addActivityRequests(Registry& registry)
{
    registry.add(requests::userActivityAddedToBasket, userActivityAddedToBasket);
    registry.add(requests::userActivityPurchaseCompleted, userActivityPurchaseCompleted);
}

} // namespace fuvo::custom_api
