/*
 * Takes a delivery address from the form to a saved primary address and then leads the customer
 * on. save() looks the typed address up; the candidates found are confirmed or chosen from, a
 * missing postcode is asked for, and saveAddress() stores the result. A city or an address from
 * the history brings its coordinates and joins at saveAddress(). After that the stores are loaded
 * anew and goOn() picks the next screen. The fields and switches write to form_, which keeps its
 * content when an attempt fails.
 */
#include "app/scenes/my_location/my_location.h"

#include "app/data/requests/catalogue.h"
#include "app/data/screen_params/store.h"
#include "app/misc/phone_number.h"
#include "app/scenes/my_location/address_rules.h"
#include "platform/display/system_ui.h"
#include "platform/platform.h"

namespace fuvo {

namespace {

constexpr auto addressProblem = "problem z adresem, spróbuj jeszcze raz!";
constexpr auto unconfirmedNote = "Nie znaleziono tego adresu lecz możesz go dodać pomimo to.";

} // namespace

// The two consents come from the agreements and not from the stored address, so the switches start
// from the state kept there.
DeliveryAddress MyLocationScene::initialForm() const
{
    return formFor(app.temp_data.get(temp::primaryDeliveryAddress),
                   app.agreements.getAgreementState(Agreement::regulation_and_privacy_policy),
                   app.agreements.getAgreementState(Agreement::marketing));
}

void MyLocationScene::onCreate()
{
    // The form may start with a known address, in which case the button is enabled before anything
    // is typed.
    setButtonStatus();
    if (app.services.user_preferences.countAddresses() > 0)
        view_.showHistoryButton();
}

void MyLocationScene::onDestroy()
{
    // Consents touched here but not saved are dropped, so that they do not leak into another
    // screen.
    app.agreements.resetState();
}

// The pointer to a member lets one method serve every text field, for example
// &DeliveryAddress::city. It stores the text and nothing more; the button is brought up to date by
// setButtonStatus().
void MyLocationScene::updateModel(std::string DeliveryAddress::*field, std::string text)
{
    form_.*field = std::move(text);
}

void MyLocationScene::setButtonStatus()
{
    if (canBeSaved(form_))
        view_.enableButton();
    else
        view_.disableButton();
}

void MyLocationScene::acceptAgreementTouched()
{
    // Comparing with true makes the first touch switch the consent on unless it is on already.
    const bool isOn = form_.agreement_is_on != true;
    form_.agreement_is_on = isOn;
    // The state is kept in three places that must agree: the form, which canBeSaved() reads, the
    // pending consents and the switch on the screen.
    app.agreements.updateStateRegulation(isOn);
    view_.setAgreementState(isOn);
    view_.updateModel();
}

void MyLocationScene::acceptMarketingAgreementTouched()
{
    const bool isOn = form_.marketing_agreement_is_on != true;
    form_.marketing_agreement_is_on = isOn;
    app.agreements.updateStateMarketing(isOn);
    view_.setMarketingAgreementState(isOn);
    view_.updateModel();
}

void MyLocationScene::agreementTouched()
{
    openInBrowser(app.temp_data.get(temp::privacyPolicyUrl));
}

void MyLocationScene::save()
{
    // The phone number is checked just when the full form is shown. A problem stops the save
    // before any request is sent.
    if (params_.show_all_fields) {
        const CheckedPhoneNumber phone = checkPhoneNumber(form_.phone_number);
        if (phone.problem)
            return showAlert(phoneAlertTitle, phoneAlertMessage(*phone.problem));
        // The number returned by the check replaces the typed one, so later steps and a second
        // attempt use that form of it.
        form_.phone_number = phone.number;
    }
    lookUpAddress();
}

void MyLocationScene::lookUpAddress()
{
    const auto offer = [this](const std::vector<AddressCandidate>& candidates) {
        view_.hideLoader();
        offerCandidates(candidates);
    };
    const auto giveUp = [this] {
        view_.hideLoader();
        showToast(addressProblem);
    };
    view_.showLoader();
    // The street, building number and city are enough for the lookup; the flat, phone and notes
    // join again in saveCandidate().
    app.api.get(requests::getGeoPointsForAddress, untilLeft,
                {.tag = "getGeoPointsForAddress",
                 .query = {.street = form_.street, .building_number = form_.building_number, .city = form_.city},
                 .onSuccess = offer,
                 .onError = giveUp,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

// No candidate means an error message, one is put to the customer as a question, and two or more
// become a list to choose from.
void MyLocationScene::offerCandidates(const std::vector<AddressCandidate>& candidates)
{
    if (candidates.empty())
        return showToast(addressProblem);
    if (candidates.size() == 1)
        return confirmCandidate(candidates.front());

    std::vector<MyLocationView::Choice> choices;
    for (const AddressCandidate& candidate : candidates) {
        // The candidate is copied into the callback, because the list belongs to the answer while
        // the choice is made later.
        choices.push_back({.title = candidate.formatted,
                           .description = candidate.not_confirmed ? unconfirmedNote : "",
                           .onChosen = [this, candidate] { completePostcode(candidate); }});
    }
    view_.offer("Wybierz swój adres", std::move(choices));
}

void MyLocationScene::confirmCandidate(const AddressCandidate& candidate)
{
    // Button 1 is "potwierdzam". Any other answer saves nothing and leaves the form as it was
    // typed.
    const auto follow = [this, candidate](int button) {
        if (button == 1)
            completePostcode(candidate);
        else
            showToast("popraw adres i spróbuj jeszcze raz.");
    };
    app.platform.systemUi.showAlert(untilLeft, {.title = "Potwierdź adres",
                                                .message = candidate.formatted,
                                                .buttons = {"potwierdzam", "zły adres"},
                                                .onAnswer = follow});
}

// Taken by value, since the postcode may be filled in later, after the caller's candidate is gone.
void MyLocationScene::completePostcode(AddressCandidate candidate)
{
    if (!candidate.postcode.empty())
        return saveCandidate(candidate);

    // The form keeps a postcode once given, so that a save that failed needs it only confirmed.
    view_.askForPostcode(form_.postcode, [this, candidate](const std::string& postcode) mutable {
        // A refused postcode returns before the assignment below, so form_ keeps the one it had.
        if (!isPostcode(postcode)) {
            return showAlert("Ważne", "Wygląda że kod pocztowy jest błędny. Upewnij się że kod ma formę XX-XXX. "
                                      "Prawidłowy kod pocztowy jest wymagany aby kurier dotarł sprawnie z twoim "
                                      "zamówieniem.");
        }
        // The postcode goes to both: the candidate is saved now, and the form offers it again if
        // that save fails.
        candidate.postcode = form_.postcode = postcode;
        saveCandidate(candidate);
    });
}

void MyLocationScene::saveCandidate(const AddressCandidate& candidate)
{
    // correctedBy() works on a copy of form_, so after a failed save the customer still finds the
    // text as typed. The coordinates are taken from the candidate, as the form has none.
    saveAddress({correctedBy(candidate, form_), candidate.latitude, candidate.longitude});
}

// The way for a customer who gives just a city. It does not pass through the lookup or the
// postcode question.
void MyLocationScene::selectCity()
{
    const auto offer = [this](const std::vector<CityEntry>& cities) {
        view_.hideLoader();
        offerCities(cities);
    };
    const auto giveUp = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    view_.removeFocus();
    view_.showLoader();
    app.api.get(requests::getListOfCities, untilLeft,
                {.tag = "getListOfCities",
                 .cacheTag = "getListOfCities",
                 .onSuccess = offer,
                 .onError = giveUp,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void MyLocationScene::offerCities(const std::vector<CityEntry>& cities)
{
    std::vector<MyLocationView::Choice> choices;
    for (const CityEntry& city : cities) {
        // Built outside the callback and copied into it, so the choice does not depend on the list
        // of cities still being there.
        const DeliveryAddressQuery address{{.street = city.name}, city.latitude, city.longitude};
        choices.push_back({.title = city.name, .onChosen = [this, address] { saveAddress(address); }});
    }
    view_.offer("Wybierz miasto", std::move(choices));
}

void MyLocationScene::selectFromHistory()
{
    std::vector<MyLocationView::Choice> choices;
    // A stored address has its coordinates with it, so choosing it goes straight to saveAddress()
    // without a lookup.
    for (const DeliveryAddress& address : app.services.user_preferences.get(preferences::address)) {
        choices.push_back({.title = address.city,
                           .description = address.street + " " + address.building_number + " / " + address.flat_number,
                           .onChosen = [this, address] {
                               saveAddress({address, address.latitude, address.longitude});
                           }});
    }
    view_.removeFocus();
    view_.offer("Wybierz adres", std::move(choices));
}

// All ways to an address meet here. On success the loader is left showing, because reloadStores()
// carries on under it; the other two endings hide it.
void MyLocationScene::saveAddress(DeliveryAddressQuery address)
{
    const auto giveUp = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    view_.showLoader();
    app.api.get(requests::setPrimaryDeliveryAddress, untilLeft,
                {.tag = "setPrimaryDeliveryAddress",
                 .query = std::move(address),
                 .onSuccess = [this] { reloadStores(); },
                 .onError = giveUp,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

// By now the address is saved, so a failure here concerns the stores alone. The customer stays on
// the form and can try again.
void MyLocationScene::reloadStores()
{
    const auto leave = [this](const StoreList& stores) {
        view_.hideLoader();
        goOn(stores);
    };
    const auto giveUp = [this] {
        showToast("błąd, spróbuj jeszcze raz!");
        view_.hideLoader();
    };
    // The list stays until an answer replaces it: the basket and the checkout depend on its stores.
    app.api.clearCache("getStores");
    // With less than the section's radius, a far store would drop off the list and take the basket with it.
    app.api.get(requests::getStores, untilLeft,
                {.tag = "getStores",
                 .query = {.distance = app.temp_data.get(temp::storesDistance),
                           .availability_tag = app.temp_data.get(temp::availabilityTag)},
                 .onSuccess = leave,
                 .onError = giveUp,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

// An app in the multi_location state opens a store whatever goTo says. Otherwise an empty goTo
// leads back, and a name such as "home" leads to that scene.
void MyLocationScene::goOn(const StoreList& stores)
{
    if (config.app.state == AppState::multi_location)
        return openNearestStore(stores);
    if (params_.goTo.empty())
        return backTouched();

    // The form is taken out of the history, so that going back from the next scene does not return
    // to it.
    app.removeFromHistory();
    app.goTo(params_.goTo);
}

void MyLocationScene::openNearestStore(const StoreList& stores)
{
    // This has to come before front(), which must not be called on an empty list.
    if (stores.empty()) {
        return showAlert("Jesteś za daleko", "Przykro nam ale jesteś zbyt daleko od naszego lokalu. Podaj inny adres.");
    }
    // The first store is taken as the nearest, which relies on the order in which the answer lists
    // them.
    const std::string& nearest = stores.front()->objectId;
    // The store is also remembered as the default one, beyond the opening of its screen here.
    app.services.user_preferences.set(preferences::default_store_object_id, nearest);
    app.goTo("store", {.params = StoreParams{.store_object_id = nearest}});
}

} // namespace fuvo
