#pragma once

#include <optional>

#include "app/scenes/checkout/amounts.h"
#include "app/scenes/checkout/checkout_view.h"
#include "app/scenes/checkout/completion_picker.h"
#include "app/scenes/checkout/kept_choices.h"
#include "app/scenes/checkout/order_options.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Turns the basket into an order: how it reaches the customer, when, how it is paid and with which promo code. Every
/// choice changes the form and redraws all rows from it.
class CheckoutScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onAndroidBackButtonPressed() override;

private:
    /// What the rows show of the customer's codes: the code row, when there is one, and the amount to pay.
    struct CodesShown {
        std::optional<std::string> row;
        double amountToPay = 0;

        bool operator==(const CodesShown&) const = default;
    };

    void leaveWithoutStore();
    void restoreChoices();
    void bringBackChoices(const checkout::KeptChoices& kept);
    /// Keeps what the customer chose here for the return from that scene.
    void leaveForAWhile(const std::string& scene, app_framework::GoToOptions options = {});
    /// Reads the menu and its categories afresh, holding the basket meanwhile to the copies last read.
    void readMenu();
    enum class Reading { underWay, read, failed };
    /// An order waiting for the reads goes on when the last of them has ended, and none of them changed what the
    /// customer tapped.
    void endReading(Reading& reading, Reading outcome);
    [[nodiscard]] bool isReading() const;
    struct MenuFollowed {
        bool isChanged = false; ///< The basket or the delivery price.
        bool isWithdrawn = false;

        explicit operator bool() const { return isChanged; }
    };
    /// Holds the basket to the menu as it is served now, and tells the customer of the rows that it took out. Nothing
    /// changes while no copy of the menu is known.
    MenuFollowed followMenu();

    void readCodes();
    void render();
    void addHints();
    void addContactRows();
    void addChoiceRows();
    void addCodeRows(const checkout::CodeOffer& codes);
    void addClosingRows();
    [[nodiscard]] DeliveryType kind() const { return form_.selected_delivery_type.value(); }
    [[nodiscard]] checkout::CodeOffer codeOffer() const;
    /// What the rows would show of the codes after an amounts pass over `form`.
    [[nodiscard]] CodesShown codesShown(OrderForm form, const checkout::CodeOffer& codes) const;
    [[nodiscard]] CodesShown codesShown(const OrderForm& form) const;

    void chooseKind();
    void choosePayment();
    void chooseCode();
    void editAddress();
    void editPhone();
    void editName();
    void editCompany();
    void editNote();
    void saveAddress();
    void showRegulations();
    void askAboutConsent();

    void order();
    void setCodeAside(const std::string& objectId);

    StorePtr store_;
    checkout::OrderOptions options_;
    checkout::DeliveryTerms terms_;
    OrderForm form_;
    std::optional<ProductList> menu_; ///< Whole, as it was read: windows and hours are decided at each use.
    std::optional<CategoryList> categories_;
    Reading menuReading_ = Reading::underWay;
    Reading categoriesReading_ = Reading::underWay;
    /// "zamów" was tapped while the menu was read: the amount that the button showed, and whether rows went since.
    struct WaitingOrder {
        double shownAmount = 0;
        bool isWithdrawn = false;
    };
    std::optional<WaitingOrder> waitingOrder_;
    std::vector<std::string> refusedCodes_; ///< The backend would not take them for this order.
    CodesShown shownCodes_;
    /// The confirmation of an order is taken away when the price changes under it.
    platform::Lifetime confirming_;

    // Both stay empty when there is nothing to order from.
    std::optional<CheckoutView> view_;
    std::optional<checkout::CompletionPicker> completionPicker_;
};

} // namespace fuvo
