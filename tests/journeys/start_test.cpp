#include "app/app.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

TEST_F(Journey, ANewCustomerReachesTheAddressScreen)
{
    startAsNewCustomer();
    EXPECT_EQ(backend.get("_User", customerId())["temporaryUsername"], true);
}

} // namespace
} // namespace fuvo
