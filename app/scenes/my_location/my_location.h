#pragma once

#include <vector>

#include "app/data/records/store.h"
#include "app/data/requests/address.h"
#include "app/data/screen_params/start.h"
#include "app/scenes/my_location/my_location_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Sets the delivery address: typed and looked up, or picked from the cities or the earlier addresses. The consents
/// that are switched here last only when an address is saved.
class MyLocationScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onDestroy() override;

    void updateModel(std::string DeliveryAddress::*field, std::string text);
    void setButtonStatus();
    void save();
    void selectCity();
    void selectFromHistory();
    void acceptAgreementTouched();
    void acceptMarketingAgreementTouched();
    void agreementTouched();

private:
    [[nodiscard]] DeliveryAddress initialForm() const;
    void lookUpAddress();
    void offerCandidates(const std::vector<AddressCandidate>& candidates);
    void confirmCandidate(const AddressCandidate& candidate);
    void completePostcode(AddressCandidate candidate);
    void saveCandidate(const AddressCandidate& candidate);
    void offerCities(const std::vector<CityEntry>& cities);
    void saveAddress(DeliveryAddressQuery address);
    void reloadStores();
    void goOn(const StoreList& stores);
    void openNearestStore(const StoreList& stores);

    const MyLocationParams params_ = params<MyLocationParams>();
    DeliveryAddress form_ = initialForm();
    MyLocationView view_{*this, form_, params_.show_all_fields};
};

} // namespace fuvo
