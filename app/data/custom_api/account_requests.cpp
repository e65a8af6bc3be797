// The remote configuration, the account and what the backend keeps on it.

#include "app/app.h"
#include "app/data/custom_api/login_steps.h"
#include "app/data/records/encoders.h"
#include "app/data/requests/account.h"
#include "platform/core/utf8.h"

namespace fuvo::custom_api {
namespace {

/// A feature that was once switched on stays on for the run.
void takeConfig(App& app, const RemoteConfig& config)
{
    // A value that the answer leaves out does not erase the one taken earlier.
    if (config.privacy_policy_url)
        app.temp_data.set(temp::privacyPolicyUrl, *config.privacy_policy_url);
    if (config.terms_and_conditions_url)
        app.temp_data.set(temp::termsAndConditionsUrl, *config.terms_and_conditions_url);
    if (config.sections)
        app.temp_data.set(temp::sectionsConfig, *config.sections);
    if (config.features.zero_waste)
        app.temp_data.set(temp::featureZeroWaste, true);
    if (config.features.thank_you_page)
        app.temp_data.set(temp::featureThankYouPage, true);
    // This flag is set whatever the answer says about features.
    app.temp_data.set(temp::featureSections, true);
}

// The answer's "params" are decoded into a RemoteConfig and stored before the caller hears of
// them, so a screen that reacts in onSuccess already reads the new values. Nothing is stored for a
// call without its own onSuccess.
void getConfig(RequestLayer& layer, const Call<requests::getConfig>& call)
{
    // The call is copied into the closure because the answer comes after this function has
    // returned; app is held by reference.
    const auto take = [&app = layer.app, call](const RemoteConfig& config) {
        if (call.callerHasOnSuccess)
            takeConfig(app, config);
        call.onSuccess(config);
    };
    layer.parse.readConfig(layer.codedError(call, extract<RemoteConfig>(call, "params", take)));
}

// The lower-cased name serves as both username and email. setUsernameAndPassword lowers it in the
// same way, so "Anna" and "anna" mean one account.
Handle registerUser(RequestLayer& layer, const Call<requests::registerUser>& call)
{
    const std::string username = platform::utf8::lower(call.query.username);
    const Json data{
        {"username", username},
        {"email", username},
        {"password", call.query.password},
        {"whatType", "customer"},
        {"temporaryUsername", true},
        {"registrationSource", layer.app.config.registration_source},
        {"is_production", layer.app.config.production},
    };
    return layer.parse.callFunction("registerUser", data, layer.account(call, acknowledge(call)));
}

Handle setUsernameAndPassword(RequestLayer& layer, const Call<requests::setUsernameAndPassword>& call)
{
    App& app = layer.app;
    const Json data{
        {"username", platform::utf8::lower(call.query.username)},
        {"password", call.query.password},
        {"agreements", app.agreements.returnTempAgreementsData()},
    };
    // The consents sent above are the temporary ones, and they become the saved state after the
    // backend has accepted them, before the caller's onSuccess runs.
    const auto commit = [&app, call] {
        if (call.callerHasOnSuccess)
            app.agreements.saveState();
        call.onSuccess();
    };
    return layer.parse.callFunction("setUsernameAndPassword", data, layer.account(call, commit));
}

Handle setUserDisplayName(RequestLayer& layer, const Call<requests::setUserDisplayName>& call)
{
    return layer.parse.callFunction("setUserDisplayName", {{"displayName", call.query.displayName}},
                                    layer.account(call, acknowledge(call)));
}

// The query carries no preferences: the diet is read from temp_data, so it must be stored there
// before this call.
Handle setUserPreferences(RequestLayer& layer, const Call<requests::setUserPreferences>& call)
{
    App& app = layer.app;
    const Json data{{"preferences", {{"diet", app.temp_data.get(temp::userDietPreferences)}}}};
    return layer.parse.callFunction("setUserPreferences", data, layer.account(call, acknowledge(call)));
}

Handle requestPasswordReset(RequestLayer& layer, const Call<requests::requestPasswordReset>& call)
{
    return layer.parse.requestPasswordReset(call.query.email, layer.account(call, acknowledge(call)));
}

// The app's copies go once the backend has confirmed the erasure, so a failed request leaves them
// in place. They go before onSuccess, so that a screen redrawn there shows the consents as
// refused.
void clearUserData(RequestLayer& layer, const Call<requests::clearUserData>& call)
{
    const auto forget = [&app = layer.app, call](const CloudStatusResult& result) {
        if (call.callerHasOnSuccess)
            app.forgetErasedData();
        call.onSuccess(result);
    };
    // The call has no arguments, but an empty object is sent, since a default Json would be null.
    layer.parse.callFunction("clearUserData", Json::object(), layer.status(call, forget));
}

// Runs up to two requests in a row: the marketing consent on the Device record, if asked for, and
// then the consents on the user. The temporary state is saved at the end of the chain, so a
// failure on the way leaves the saved consents as they were.
Handle setAgreements(RequestLayer& layer, const Call<requests::setAgreements>& call)
{
    App& app = layer.app;
    const auto commit = [&app, call](const CloudStatusResult& result) {
        if (call.callerHasOnSuccess) {
            app.agreements.saveState();
            // Cached answers may have been fetched under the old consents.
            app.cache.clear();
        }
        call.onSuccess(result);
    };
    // Kept as a closure because it runs either at once or after the Device update. It holds the
    // layer by reference, so the layer must live until then.
    const auto consentStep = [&layer, call, commit] { sendConsents(layer, layer.status(call, commit)); };
    // On this path the caller gets an empty handle, because sendConsents returns none.
    if (!call.query.update_marketing_agreement) {
        consentStep();
        return {};
    }
    // The handle returned here belongs to the Device update, not to the consents request that
    // follows it.
    return layer.parse.update("Device", app.temp_data.get(temp::deviceObjectId),
                              {{"marketingAgreement", app.agreements.getTempAgreementState(Agreement::marketing)}},
                              layer.codedError(call, consentStep));
}

// The store is read from temp_data and not from the query, so temp::favoriteStore must be set
// before the call.
Handle setFavoriteStore(RequestLayer& layer, const Call<requests::setFavoriteStore>& call)
{
    App& app = layer.app;
    return layer.parse.callFunction("setUserFavoriteStore", {{"favoriteStore", app.temp_data.get(temp::favoriteStore)}},
                                    layer.status(call, call.onSuccess));
}

Handle updatePushTags(RequestLayer& layer, const Call<requests::updatePushTags>& call)
{
    // Removals and additions travel in one call, together with the device that they concern.
    App& app = layer.app;
    const Json data{
        {"device_object_id", app.temp_data.get(temp::deviceObjectId)},
        {"remove_tags", call.query.remove_tags},
        {"add_tags", call.query.add_tags},
    };
    return layer.parse.callFunction("updatePushTags", data, layer.status(call, call.onSuccess));
}

} // namespace

// Sends the temporary consents but does not save them; that is left to the completion, as commit
// does in setAgreements. It lies outside the unnamed namespace so that other request files can
// call it.
void sendConsents(RequestLayer& layer, Completion completion)
{
    App& app = layer.app;
    const Json data{
        {"agreements", app.agreements.returnTempAgreementsData()},
        {"regulation_and_privacy_policy_accepted",
         app.agreements.getTempAgreementState(Agreement::regulation_and_privacy_policy)},
    };
    layer.parse.callFunction("setUserAgreements", data, std::move(completion));
}

// The handlers have internal linkage, so this table is how the rest of the app reaches them. A new
// handler must be added here.
void addAccountRequests(Registry& registry)
{
    registry.add(requests::getConfig, getConfig);
    registry.add(requests::registerUser, registerUser);
    registry.add(requests::setUsernameAndPassword, setUsernameAndPassword);
    registry.add(requests::setUserDisplayName, setUserDisplayName);
    registry.add(requests::setUserPreferences, setUserPreferences);
    registry.add(requests::requestPasswordReset, requestPasswordReset);
    registry.add(requests::clearUserData, clearUserData);
    registry.add(requests::setAgreements, setAgreements);
    registry.add(requests::setFavoriteStore, setFavoriteStore);
    registry.add(requests::updatePushTags, updatePushTags);
}

} // namespace fuvo::custom_api
