/*
 * Checks the rows of an order by their measured bounds and the texts on screen, each drawn into a
 * group whose origin is the middle of the screen.
 */
#include "app/tests/support/test_app.h"
#include "app/ui/icon_row.h"
#include "app/ui/message_row.h"
#include "app/ui/order_item_row.h"
#include "platform/display/stage.h"

namespace fuvo {
namespace {

using namespace testing;

class OrderRows : public TestApp {
protected:
    OrderRows() { row.setPosition(ui().screen.contentWidth / 2, ui().screen.contentHeight / 2); }

    // Calling ui() launches the app idle while the fixture is still being built, so a test here
    // comes too late to change the settings for that launch.
    platform::Group& row = ui().platform.stage.root().add<platform::Group>();
};

TEST_F(OrderRows, ALongNameStaysClearOfAWidePrice)
{
    // The title is this name twice, so it is far too long for the row, yet a search for the name
    // can still match what is left of it.
    const std::string name(60, 'i');
    row.add<OrderItemRow>(ui(), {.title = {name + name}, .price = {"1234.56 zł"}, .counter = {"x1"}});
    EXPECT_LE(phone.find(name)->right, phone.find("1234.56 zł")->left + 1);
}

TEST_F(OrderRows, AnIconRowShowsABadgeOnlyForACountAndDimsToHalf)
{
    auto& plain = row.add<IconRow>(ui(), {.icon = ui().fonts.icon.calendar, .title = {"Środa"}});
    EXPECT_THAT(phone.texts(), Not(Contains("0")));
    plain.setIsActive(false);
    EXPECT_EQ(plain.alpha(), 0.5);

    row.add<IconRow>(ui(), {.icon = ui().fonts.icon.calendar, .counter = {3}});
    EXPECT_THAT(phone.texts(), Contains("3"));
}

TEST_F(OrderRows, ABubbleKeepsToItsSendersSideAndFitsItsRow)
{
    MessageRow::Options options{.message = std::string(200, 'a'), .sender = "Ja"};
    const double margin = ui().screen.toPx(16);
    const auto& own = row.add<MessageRow>(ui(), options);
    // The default sender is the customer, whose bubble keeps to the right. A pixel of tolerance
    // allows for rounding.
    EXPECT_NEAR(own.contentBounds().right, ui().screen.contentWidth - margin, 1);
    // The height reserved for a row is the bubble's plus 12 units of space.
    EXPECT_NEAR(MessageRow::getRowHeight(ui(), options) - own.height(), ui().screen.toPx(12), 1);

    options.config.sender = MessageRow::Sender::store;
    EXPECT_NEAR(row.add<MessageRow>(ui(), options).contentBounds().left, margin, 1);
}

} // namespace
} // namespace fuvo
