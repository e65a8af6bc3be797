#include "tests/faults/hungry_customer.h"
#include "tests/faults/town_phone.h"

namespace fuvo {
namespace {

// The visit that was left is destroyed after the next has begun, and must not take that one's requests with it.
TEST(QuickReturn, LeavesNoSceneBehindItsLoader)
{
    TownPhone phone;
    phone.launch();
    HungryCustomer{phone, PaymentMethod::cash}.order();
    phone.network = [](const auto&) { return TownPhone::Delivery{.latency = 2s}; };

    for (const char* scene : {"category", "grid", "home", "news", "orders", "orders_history", "promo_codes", "rewards",
                              "rewards_redeemed", "store", "stores", "thank_you"}) {
        phone.app().cache.clear();
        for (int visit = 0; visit < 2; ++visit) {
            phone.app().lockUi(false);
            phone.device.loop().dispatch([&] { phone.app().goTo(scene); });
            phone.device.advance(500ms);
        }
        ASSERT_NO_THROW(phone.comeToRest()) << scene;
    }
}

} // namespace
} // namespace fuvo
