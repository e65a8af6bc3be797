// Logging in and out, and this install's Device record.

#include <algorithm>
#include <functional>

#include "app/app.h"
#include "app/data/custom_api/customer.h"
#include "app/data/custom_api/login_steps.h"
#include "app/data/requests/account.h"
#include "platform/core/utf8.h"
#include "platform/services/push_client.h"

namespace fuvo::custom_api {
namespace {

using LoginCall = Call<requests::login>;

constexpr int wrongLoginCode = 101;
constexpr int invalidSessionCode = 209;

std::string deviceKey(App& app)
{
    return app.save_data.get(saved::deviceId) + app.temp_data.get(temp::userObjectId);
}

std::string deviceName(const platform::SystemInfo& info)
{
    return info.architecture.empty() ? info.model : info.model + " | " + info.architecture;
}

Handle createDevice(RequestLayer& layer, const Failure& failure, app_framework::Callback<Device> onCreated,
                    bool hasEffects = true)
{
    App& app = layer.app;
    const std::vector<std::string> firstTopics{"zero_waste", "promotion", "dish_of_the_day"};
    Json fields{
        {"deviceId", deviceKey(app)},
        {"deviceName", deviceName(app.platform.info)},
        {"userObjectId", app.temp_data.get(temp::userObjectId)},
        {"marketingAgreement", app.agreements.getAgreementState(Agreement::marketing)},
        {"pushTags", firstTopics},
        {"ACL", accessOnlyFor(app.temp_data.get(temp::userObjectId))},
    };
    if (app.temp_data.has(temp::oneSignalPushId))
        fields["oneSignalPushId"] = app.temp_data.get(temp::oneSignalPushId);
    if (app.temp_data.has(temp::pushToken))
        fields["pushToken"] = app.temp_data.get(temp::pushToken);

    const auto adopt = [&app, failure, onCreated, hasEffects, firstTopics](JsonReader body) {
        const auto device = body.as<Device>();
        if (device.objectId.empty())
            return failure.onError();
        if (!hasEffects)
            return onCreated(device);
        app.temp_data.set(temp::deviceObjectId, device.objectId);
        app.services.notification_from_store.setInitialState(firstTopics);
        onCreated(device);
        app.services.loyalty_card.getCard(app.lifetime, {});
    };
    return layer.parse.create("Device", fields, layer.plain(failure, adopt));
}

Handle addDevice(RequestLayer& layer, const Call<requests::addDevice>& call)
{
    return createDevice(layer, call, call.onSuccess, call.callerHasOnSuccess);
}

void resumeOnDevice(RequestLayer& layer, const LoginCall& call, const Device& device)
{
    App& app = layer.app;
    // When the push service has not answered in this run, the install's id is the one that it gave its record last:
    // the logout has to take it off, and whoever logs in here next has to take it over.
    if (app.temp_data.get(temp::oneSignalPushId).empty() && !device.oneSignalPushId.empty())
        app.temp_data.set(temp::oneSignalPushId, device.oneSignalPushId);
    app.temp_data.set(temp::deviceObjectId, device.objectId);
    app.services.notification_from_store.setInitialState(device.pushTags);
    app.orders.init();
    call.onSuccess(device);

    const std::string& pushId = app.temp_data.get(temp::oneSignalPushId);
    if (!pushId.empty() && pushId != device.oneSignalPushId)
        layer.parse.update("Device", device.objectId, {{"oneSignalPushId", pushId}});
}

void refuseLockedDevice(RequestLayer& layer, const LoginCall& call)
{
    App& app = layer.app;
    forgetLogin(app);
    app.backend.forgetSessionToken();
    layer.showAlert(app.strings.getKey("message_device_is_locked_title"),
                    app.strings.getKey("message_device_is_locked_description"), app.strings.getKey("btn_ok"),
                    [call] { call.onError({.isCustomerTold = true}); });
}

void countOrders(App& app, const std::vector<Device>& devices)
{
    int collected = 0;
    int notCollected = 0;
    for (const Device& device : devices) {
        collected += device.orderCollected;
        notCollected += device.orderNotCollected;
    }
    app.temp_data.set(temp::orderCollected, collected);
    app.temp_data.set(temp::orderNotCollected, notCollected);
    app.temp_data.set(temp::newUser, collected == 0 && notCollected == 0);
}

/// The query has no condition: the access rules answer with the user's records of every install.
void lookUpDevice(RequestLayer& layer, const LoginCall& call)
{
    const auto choose = [&layer, call](const std::vector<Device>& devices) {
        if (!devices.empty())
            countOrders(layer.app, devices);
        const auto own = std::ranges::find(devices, deviceKey(layer.app), &Device::deviceId);
        if (own == devices.end())
            createDevice(layer, call, call.onSuccess);
        else if (own->isActive)
            resumeOnDevice(layer, call, *own);
        else
            refuseLockedDevice(layer, call);
    };
    layer.parse.query("Device", {}, layer.plain(call, extract<std::vector<Device>>(call, "results", choose)));
}

/// An account that has never been asked starts with marketing notifications on. The push service is told the consent
/// at every login, since a save whose answer was lost may have left it with the other one.
void settlePushConsent(RequestLayer& layer, const User& user)
{
    const bool isAsked = std::ranges::count(user.agreements, agreement_tags::marketingPush, &AgreementEntry::tag) > 0;
    if (!isAsked) {
        layer.app.agreements.setInitialStateMarketingPush(true);
        sendConsents(layer, layer.status({}, {}));
    }
    layer.app.agreements.sendPushConsent();
}

void refuseMerchant(RequestLayer& layer, const LoginCall& call)
{
    call.onError({.isCustomerTold = true});
    layer.showAlert("Błędne konto",
                    "Próbujesz zalogować się na aplikację FUVO przeznaczoną do zamawiania. "
                    "Zarządzanie lokalem odbywa się przez aplikację FUVO vantu",
                    "ok");
}

void refuseBlockedCustomer(RequestLayer& layer, const LoginCall& call)
{
    layer.app.backend.forgetSessionToken();
    layer.showAlert("Zablokowany",
                    "Zostałeś zablokowany. W celu wyjasnienia blokady prosimy o kontakt na email podany w regulaminie.",
                    layer.app.strings.getKey("btn_ok"));
    call.onError({.isCustomerTold = true});
}

void onLoginAccepted(RequestLayer& layer, const LoginCall& call, JsonReader answer)
{
    App& app = layer.app;
    const auto user = answer.as<User>();
    if (user.whatType != "customer")
        return refuseMerchant(layer, call);
    if (!call.callerHasOnSuccess)
        return call.onSuccess();

    app.backend.setSessionToken(answer["sessionToken"].as<std::string>());
    rememberCustomer(app, user);
    app.save_data.set(saved::username, call.query.username);
    app.save_data.set(saved::password, call.query.password);
    settlePushConsent(layer, user);

    if (!user.isActive)
        return refuseBlockedCustomer(layer, call);
    lookUpDevice(layer, call);
    recordLogin(layer);
}

void onLoginFailed(RequestLayer& layer, const LoginCall& call, const BackendReply& reply)
{
    if (reply.isTransportFailure()) {
        const bool isTold = layer.handleError("network");
        return call.onError({.error = "network error", .isCustomerTold = isTold});
    }
    if (reply.code() == wrongLoginCode && !call.query.isTyped) {
        forgetLogin(layer.app);
        call.onAbandoned();
        layer.app.goTo("login");
        return;
    }
    bool isTold = false;
    if (reply.code() == wrongLoginCode) {
        layer.showWrongLogin();
        isTold = true;
    } else if (reply.code()) {
        isTold = layer.handleError(std::to_string(*reply.code()));
    }
    call.onError({.code = reply.code(), .error = reply.error(), .isCustomerTold = isTold});
}

Handle login(RequestLayer& layer, const LoginCall& call)
{
    const auto route = [&layer, call](const BackendReply& reply) {
        if (reply.isSuccess())
            onLoginAccepted(layer, call, reply.body());
        else
            onLoginFailed(layer, call, reply);
    };
    return layer.parse.logIn(platform::utf8::lower(call.query.username), call.query.password, route);
}

/// The install's push id belongs to the customer logged in on it, so the store's pushes about their orders stop
/// with the logout. The backend gives the id to whoever logs in next in any case; this says so while the session
/// still lasts, and the logout goes on whatever the answer.
void leaveInstall(RequestLayer& layer, const std::function<void()>& then)
{
    App& app = layer.app;
    if (!app.temp_data.has(temp::oneSignalPushId) || !app.temp_data.has(temp::deviceObjectId))
        return then();
    layer.parse.update("Device", app.temp_data.get(temp::deviceObjectId), {{"oneSignalPushId", deletion()}},
                       [then](const BackendReply&) { then(); });
}

/// A customer whom a failed logout leaves logged in is sent their pushes again.
void stayOnInstall(RequestLayer& layer)
{
    App& app = layer.app;
    if (app.temp_data.has(temp::oneSignalPushId) && app.temp_data.has(temp::deviceObjectId))
        layer.parse.update("Device", app.temp_data.get(temp::deviceObjectId),
                           {{"oneSignalPushId", app.temp_data.get(temp::oneSignalPushId)}});
}

void logout(RequestLayer& layer, const Call<requests::logout>& call)
{
    App& app = layer.app;
    const auto leave = [&app, call] {
        if (call.callerHasOnSuccess) {
            app.forgetCustomer();
            forgetLogin(app);
            app.removeFromHistory();
        }
        call.onSuccess();
    };
    const Completion route = layer.account(call, [leave](const JsonReader&) { leave(); });
    const auto endSession = [&layer, &app, route, leave] {
        layer.parse.logOut([&layer, &app, route, leave](const BackendReply& reply) {
            // A session that the backend no longer knows has ended already. Sent back to the splash screen instead,
            // the customer who asked to leave would be logged in again with the saved login.
            if (reply.code() == invalidSessionCode) {
                app.backend.forgetSessionToken();
                return leave();
            }
            // Any other failure leaves the customer logged in, and every later request needs the session.
            if (reply.isSuccess())
                app.backend.forgetSessionToken();
            else
                stayOnInstall(layer);
            route(reply);
        });
    };
    leaveInstall(layer, endSession);
}

} // namespace

void addLoginRequests(Registry& registry)
{
    registry.add(requests::login, login);
    registry.add(requests::logout, logout);
    registry.add(requests::addDevice, addDevice);
}

} // namespace fuvo::custom_api
