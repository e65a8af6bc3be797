#include "app/fragments/reward/reward.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/data/requests/loyalty.h"
#include "app/misc/reward_price.h"
#include "platform/services/system.h"
#include "ui_framework/ui/alert.h"

namespace fuvo {

using ui_framework::AlertButton;

namespace {

constexpr auto formsDescription = "Dostępne opcje odbioru nagrody.";

const Reward& rewardOf(const RewardParams& params)
{
    if (!params.reward)
        throw std::invalid_argument("the reward overlay needs a reward");
    return *params.reward;
}

AlertButton choice(std::string label, std::function<void()> action = {})
{
    return {.label = {.text = std::move(label)}, .touchCallback = std::move(action)};
}

/// The id of the redeem of each reward that the customer confirmed and that is not known to be done, for the run. The
/// server redeems once per id, so a confirm that comes after a lost answer, in this overlay or a later one, cannot
/// spend the points twice.
struct UnsettledRedemptions {
    std::map<std::string, std::string, std::less<>> byReward;
};

/// This alert outlives the overlay.
void congratulate(App& app)
{
    app.ui.alert.create(app.lifetime,
                        {.title = {"Odebrane!"},
                         .description = {"Własnie odebrałeś nagrodę! Gratulacje! Aby ją użyć wejdź do 'Moje nagrody' i "
                                         "wybierz nagrodę którą chcesz użyć."},
                         .buttons = {choice("moje nagrody", [&app] { app.goTo("rewards_redeemed"); })}});
}

/// Said instead of the failure toast, which would invite a second redeem. This alert outlives the overlay.
void doubt(App& app)
{
    app.ui.alert.create(app.lifetime, {.title = {"Uwaga"},
                                       .description = {"Nie otrzymaliśmy potwierdzenia, ale nagroda mogła zostać "
                                                       "odebrana. Sprawdź 'Moje nagrody', zanim odbierzesz ją "
                                                       "ponownie."},
                                       .buttons = {choice("ok")}});
}

} // namespace

RewardFragment::RewardFragment(App& application, app_framework::FragmentContainer& fragment)
    : Fragment(application, fragment),
      params_(params<RewardParams>()),
      reward_(rewardOf(params_)),
      points_(app.services.loyalty_card.getCard().value_or(LoyaltyCardState{}).points.value_or(0))
{
}

void RewardFragment::onCreate()
{
    view_.addReward(reward_, photo());
    after(DetailPage::fillerDelay, [this] { view_.fillMissingScrollSpace(); });
    updateButton();
    view_.fadeIn();
    app.error_logger.log("reward page", reward_.name + " - " + reward_.objectId);
}

void RewardFragment::backTouched()
{
    if (!std::exchange(isClosing_, true))
        view_.fadeOut([this] { close(); });
}

void RewardFragment::act()
{
    // The button can still be hit while the overlay waits for the new points or fades away.
    if (isPaidFor_ || isClosing_)
        return;
    switch (action()) {
    case RewardAction::redeem:
        return redeemReward();
    case RewardAction::shortOfPoints:
        return notEnoughPoints();
    case RewardAction::activate:
        return useReward();
    case RewardAction::used:
        return rewardInfo();
    case RewardAction::none:
        return;
    }
}

void RewardFragment::onRowTouch(const std::string& url)
{
    app.platform.system.openUrl(url);
}

RewardAction RewardFragment::action() const
{
    return params_.redeemed ? actionFor(*params_.redeemed) : actionFor(reward_, points_);
}

File RewardFragment::photo() const
{
    // A reward of the catalogue falls back on the picture of its tile.
    return reward_.imagePhotoLarge || params_.redeemed ? reward_.imagePhotoLarge : reward_.imagePhotoSmall;
}

void RewardFragment::updateButton()
{
    switch (action()) {
    case RewardAction::redeem:
        return view_.showAddToBasketButtion(reward_.price);
    case RewardAction::shortOfPoints:
        return view_.showShortOfPointsButton(reward_.price, progressTowards(reward_, points_));
    case RewardAction::activate:
        return view_.showRedeemButton();
    case RewardAction::used:
        return view_.showUsedButton();
    case RewardAction::none:
        return;
    }
}

void RewardFragment::notEnoughPoints()
{
    tell("Zbieraj punkty",
         "Nie masz wystarczającej liczby punktów aby odebrać nagrodę. Za każde wydane 10zł w aplikacji " +
             app.strings.getKey("app_name") + " dostaniesz 1 punkt, zbieraj punkty i wymieniaj je na nagrody!");
}

void RewardFragment::redeemReward()
{
    ask("Odebrasz?", "Jesteś pewien że chcesz użyć swoich punktów aby odebrać tą nagrodę?",
        {choice("nie, pomyłka"), choice("tak, odbieram", [this] { confirmRedemption(); })});
}

void RewardFragment::confirmRedemption()
{
    view_.showLoader();
    sendRedemption([this](const Refusal& refusal) { redemptionFailed(refusal); }, [this] { view_.hideLoader(); });
}

void RewardFragment::sendRedemption(std::function<void(const Refusal&)> onError, std::function<void()> onAbandoned)
{
    app.api.get(
        requests::redeemReward, app.lifetime,
        {.tag = "redeemReward",
         .query = {.target = reward_.target, .reward_object_id = reward_.objectId, .redemption_id = redemptionId()},
         .onSuccess = redeemed(),
         .onError = lifetime.guard(std::move(onError)),
         .onAbandoned = lifetime.guard([onAbandoned = std::move(onAbandoned)](NoResult) { onAbandoned(); })});
}

std::string RewardFragment::redemptionId()
{
    std::string& id = app.remembered<UnsettledRedemptions>().byReward[reward_.objectId];
    if (id.empty())
        id = app.helper.guidGenerate().value_or("");
    return id;
}

std::function<void()> RewardFragment::redeemed()
{
    const auto markPaid = lifetime.guard([this] {
        isPaidFor_ = true;
        view_.hideLoader();
    });
    const auto leave = lifetime.guard([this](const std::optional<LoyaltyCardState>&) { backTouched(); });
    return [&app = app, rewardId = reward_.objectId, markPaid, leave] {
        // The next confirm of this reward is another redeem.
        app.remembered<UnsettledRedemptions>().byReward.erase(rewardId);
        markPaid();
        congratulate(app);
        app.services.loyalty_card.refreshMyPoints(LoyaltyCard::programme, app.lifetime, leave);
    };
}

void RewardFragment::redemptionFailed(const Refusal& refusal)
{
    // The API layer has told the customer that the reward is gone.
    if (refusal.name == refusals::noRewardAvailable) {
        view_.hideLoader();
        return backTouched();
    }
    // Not knowing, the overlay offers no second try. The points may be spent all the same, so the opener waits for the
    // card, and without it cannot show them.
    const auto leave = [this](bool isCustomerTold) {
        app.services.loyalty_card.refreshMyPoints(
            LoyaltyCard::programme, lifetime, [this, isCustomerTold](const std::optional<LoyaltyCardState>& card) {
                view_.hideLoader();
                const auto& opener = container.callbacks<RewardCallbacks>();
                const bool hasPoints = card && card->points;
                if (!hasPoints && !isCustomerTold)
                    showFailureToast();
                if (const auto& tell = hasPoints ? opener.refreshParentScene : opener.pointsUnknown)
                    tell();
                backTouched();
            });
    };
    // A refusal by name says that nothing was spent; only a lost answer leaves the redeem in doubt, however the check
    // failed: the API layer that explains a check it ended knows nothing of the redeem. The customer hears it once.
    const auto unknown = [this, leave, isLost = refusal.name.empty()](bool isCheckFailureTold) {
        if (isLost)
            doubt(app);
        else if (!isCheckFailureTold)
            showFailureToast();
        leave(isLost || !isCheckFailureTold);
    };
    // The redeem may have taken effect before its answer was lost, or may still wait its turn at the server, where the
    // customer's records would not show it yet. Sent again under its id, it waits behind the first and is answered as
    // done when the first was. The loader holds the button until that is known.
    const auto checked = [this, unknown](const Refusal& again) {
        if (again.name.empty())
            return unknown(false);
        // Refused in its turn, the repeat says that nothing is held under the id.
        if (again.name == refusals::noRewardAvailable) {
            view_.hideLoader();
            return backTouched();
        }
        showFailureToast();
        app.services.loyalty_card.refreshMyPoints(
            LoyaltyCard::programme, lifetime,
            [this](const std::optional<LoyaltyCardState>& card) { pointsReread(card); });
    };
    sendRedemption(checked, [unknown] { unknown(true); });
}

void RewardFragment::pointsReread(const std::optional<LoyaltyCardState>& card)
{
    view_.hideLoader();
    refreshOpener();
    if (!card || !card->points)
        return backTouched();
    points_ = *card->points;
    updateButton();
}

void RewardFragment::refreshOpener()
{
    if (const auto& refresh = container.callbacks<RewardCallbacks>().refreshParentScene)
        refresh();
}

void RewardFragment::useReward()
{
    ask("Zrealizuj nagrodę", "Zrealizuj w ciągu 20 minut.",
        {choice("Aktywuj", [this] { sendUse(); }), howToButton(), choice("zamknij")});
}

void RewardFragment::sendUse()
{
    const auto finish = [redeemed = params_.redeemed, show = lifetime.guard([this] { useSucceeded(); })] {
        redeemed->state = RedeemedState::used;
        show();
    };
    const auto fail = [this](const Refusal& refusal) {
        if (refusal.name == refusals::alreadyUsed)
            return readUse();
        useFailed();
    };
    view_.showLoader();
    app.api.get(requests::useReward, app.lifetime,
                {.tag = "useReward",
                 .query = {.reward_object_id = params_.redeemed->objectId},
                 .onSuccess = finish,
                 .onError = lifetime.guard(fail),
                 .onAbandoned = lifetime.guard([this](NoResult) { view_.hideLoader(); })});
}

void RewardFragment::readUse()
{
    // An earlier use landed though its answer was lost. The record holds what that use handed over.
    const auto read = [this](const RewardRedeemedList& records) {
        RewardRedeemed& redeemed = *params_.redeemed;
        const auto record =
            std::ranges::find(records, redeemed.objectId, [](const auto& each) { return each->objectId; });
        if (record == records.end() || (*record)->state != RedeemedState::used)
            return useFailed();
        redeemed.state = RedeemedState::used;
        redeemed.code = (*record)->code;
        redeemed.image = (*record)->image;
        redeemed.url = (*record)->url;
        useSucceeded();
    };
    app.api.get(requests::getUserRewards, lifetime,
                {.query = {.reward_object_id = reward_.objectId},
                 .onSuccess = read,
                 .onError = [this] { useFailed(); },
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void RewardFragment::useFailed()
{
    view_.hideLoader();
    showFailureToast();
}

void RewardFragment::useSucceeded()
{
    view_.hideLoader();
    offerForms();
    updateButton();
    refreshOpener();
}

void RewardFragment::rewardInfo()
{
    ask("Nagroda", formsDescription,
        {choice("użyj ponownie", [this] { offerForms(); }), howToButton(), choice("zamknij")});
}

void RewardFragment::offerForms()
{
    const std::vector<RedemptionForm> forms = formsOf(*params_.redeemed);
    if (forms.empty())
        return tell("Realizacja nagrody", "Nagroda została aktywowana.");
    if (forms.size() == 1)
        return handOver(forms.front());

    std::vector<AlertButton> buttons;
    for (const RedemptionForm form : forms)
        buttons.push_back(choice(labelOf(form), [this, form] { handOver(form); }));
    ask("Realizacja nagrody", formsDescription, std::move(buttons));
}

void RewardFragment::handOver(RedemptionForm form)
{
    const RewardRedeemed& redeemed = *params_.redeemed;
    if (form == RedemptionForm::code)
        view_.showCode(redeemed.code);
    else
        app.platform.system.openUrl(form == RedemptionForm::file ? redeemed.image.url : redeemed.url);
}

void RewardFragment::tell(std::string title, std::string description)
{
    ui.alert.create(lifetime,
                    {.title = {std::move(title)}, .description = {std::move(description)}, .buttons = {choice("ok")}});
}

void RewardFragment::ask(std::string title, std::string description, std::vector<AlertButton> buttons)
{
    auto& alert = ui.alert.create(
        lifetime,
        {.title = {std::move(title)}, .description = {std::move(description)}, .buttons = std::move(buttons)});
    platform::Owner{lifetime}.onEnd(alert.lifetime.guard([&alert] { alert.close(); }));
}

AlertButton RewardFragment::howToButton()
{
    return choice("jak zrealizować?", [this] {
        tell("Jak zrealizować nagrodę?",
             reward_.howToUse.empty() ? "Ta nagroda nie ma dodatkowych instrukcji." : reward_.howToUse);
    });
}

} // namespace fuvo
