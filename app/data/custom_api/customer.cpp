/*
 * Carries a login's answer into the app's state: the customer's id is saved, while the facts and
 * the consents go into the temporary data and the agreements. The saved id is compared before it
 * is overwritten, so a change of customer can still be noticed.
 */
#include "app/data/custom_api/customer.h"

#include "app/app.h"

namespace fuvo::custom_api {
namespace {

// An optional fact that the answer leaves out is not reset here, so a value already held stays.
void takeFacts(App& app, const User& user)
{
    app.temp_data.set(temp::userObjectId, user.objectId);
    app.temp_data.set(temp::userIsVerified, user.isVerified);
    if (user.diet)
        app.temp_data.set(temp::userDietPreferences, *user.diet);
    if (user.mobileNumber)
        app.temp_data.set(temp::userMobileNumber, *user.mobileNumber);
    if (user.temporaryUsername)
        app.temp_data.set(temp::temporaryUsername, *user.temporaryUsername);
    if (user.temporaryUsername == true)
        app.temp_data.set(temp::email, user.email);
    if (!user.displayName.empty())
        app.temp_data.set(temp::userDisplayName, user.displayName);
    // Address and location are set together; an address without a location changes neither.
    if (const auto location = user.address.location()) {
        app.temp_data.set(temp::primaryDeliveryAddress, user.address);
        app.temp_data.set(temp::primaryDeliveryLocation, *location);
    }
    if (user.favoriteStore)
        app.temp_data.set(temp::favoriteStore, *user.favoriteStore);
}

// Entries with other tags are skipped, and of two entries with the same tag the later is set last.
// A missing tag leaves its state untouched.
void takeConsents(App& app, const User& user)
{
    for (const AgreementEntry& entry : user.agreements) {
        if (entry.tag == agreement_tags::regulation)
            app.agreements.setInitialStateRegulation(entry.isAccepted);
        else if (entry.tag == agreement_tags::marketing)
            app.agreements.setInitialStateMarketing(entry.isAccepted);
        else if (entry.tag == agreement_tags::marketingPush)
            app.agreements.setInitialStateMarketingPush(entry.isAccepted);
    }
}

} // namespace

void rememberCustomer(App& app, const User& user)
{
    // The id is saved because the addresses, the promo codes and the card outlast the run.
    if (const std::string previous = app.save_data.get(saved::userObjectId);
        !previous.empty() && previous != user.objectId)
        app.forgetCustomer();
    app.save_data.set(saved::userObjectId, user.objectId);

    app.error_logger.updateCustomData("customer " + user.objectId);
    takeFacts(app, user);
    takeConsents(app, user);
}

// Leaves the saved customer id alone, which rememberCustomer compares at the next login.
void forgetLogin(App& app)
{
    app.save_data.unset(saved::username, saved::password);
}

} // namespace fuvo::custom_api
