// Fails each request of the ordering journey in turn, in each way, under a customer who keeps trying.

#include "tests/faults/hungry_customer.h"
#include "tests/faults/town_phone.h"

namespace fuvo {
namespace {

constexpr int mostSteps = 80;

/// The app's words when it cannot know whether an order stands.
bool warnsOfDoubt(const std::string& message)
{
    return message.find("mogło zostać złożone") != message.npos ||
           message.find("sprawdź status zamówienia") != message.npos;
}

/// One journey from a first launch to an order, in which one request fails.
class TroubledJourney {
public:
    TroubledJourney(PaymentMethod payment, Mishap mishap, int failingRequest) : customer_(town_, payment)
    {
        town_.town.onlyStore = "pizzeria";
        town_.network = [=, this](const platform::HttpRequest& request) -> TownPhone::Delivery {
            // Until the order is sent both journeys are the same, so the one for cash covers that part.
            isCounting_ = isCounting_ || payment == PaymentMethod::cash || request.url.ends_with("/order");
            if (!isCounting_ || ++requests_ != failingRequest)
                return {};
            failedRequest = request.method + " " + request.url.substr(0, request.url.find('?'));
            return {mishap};
        };
    }

    /// Empty when the journey has fewer requests.
    std::string failedRequest;

    void walk()
    {
        town_.launch();
        for (int step = 1; town_.comeToRest(), !isOver(); ++step) {
            require(step < mostSteps, "the customer cannot order");
            // Spoilt records stay in the cache, and the remedy is the customer's usual one.
            if (step == mostSteps / 2 && town_.app().store_basket.isBasketEmpty())
                town_.relaunch();
            else
                customer_.takeStep();
        }
    }

private:
    [[nodiscard]] bool isOver()
    {
        const int orders = town_.town.receivedOrders();
        require(orders <= 1, "the store has a second order");

        const bool showsSuccess = customer_.hasArrived() || town_.phone.shows("Zamówione!");
        require(!showsSuccess || orders == 1, "a success is shown without an order");

        const platform::SystemAlert* alert = town_.device.systemUi().shownAlert();
        wasWarned_ = wasWarned_ || (alert && warnsOfDoubt(alert->message));
        const bool hadBasket = std::exchange(hasBasket_, !town_.app().store_basket.isBasketEmpty());
        if (hadBasket && !hasBasket_ && orders == 0)
            require(wasWarned_ || town_.phone.shows("koszyk został anulowany"), "the basket is lost without a word");

        // A warned customer looks the order up before trying again. Without the thank-you page the order list follows.
        return !alert && orders == 1 && (showsSuccess || wasWarned_ || !hasBasket_);
    }

    void require(bool condition, const std::string& fault)
    {
        if (!condition)
            throw std::runtime_error(fault + " on " + town_.describeScreen());
    }

    TownPhone town_;
    HungryCustomer customer_;
    int requests_ = 0;
    bool isCounting_ = false;
    bool hasBasket_ = false;
    bool wasWarned_ = false;
};

using Trouble = std::tuple<PaymentMethod, Mishap>;

class FailingRequest : public testing::TestWithParam<Trouble> {};

TEST_P(FailingRequest, CostsNoMoreThanAnotherTry)
{
    const auto [payment, mishap] = GetParam();
    for (int number = 1;; ++number) {
        TroubledJourney journey{payment, mishap, number};
        try {
            journey.walk();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "request " << number << ", " << journey.failedRequest << ": " << error.what();
        }
        if (journey.failedRequest.empty()) {
            EXPECT_GT(number, 1) << "no request was failed";
            break;
        }
    }
}

std::string nameOfTrouble(const testing::TestParamInfo<Trouble>& info)
{
    const auto [payment, mishap] = info.param;
    return (payment == PaymentMethod::cash ? "cash_" : "online_") + std::string{nameOf(mishap)};
}

INSTANTIATE_TEST_SUITE_P(, FailingRequest,
                         testing::Combine(testing::Values(PaymentMethod::cash, PaymentMethod::online),
                                          testing::ValuesIn(fixedMishaps)),
                         nameOfTrouble);

} // namespace
} // namespace fuvo
