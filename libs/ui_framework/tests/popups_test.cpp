/*
 * Covers what appears over a page: toasts, snack bars, loaders, notices, alerts, forms, selection
 * sheets and list popups. Most tests create one, wait until it has arrived, tap it and check both
 * what its callback received and whether it has gone. Popups that report back are tied to a caller
 * whose end silences them. Disappearance is checked through Ref, which turns false when its object
 * is destroyed. The waits follow the popups' own animations, so changing a duration there can
 * break a check here.
 */
#include "toolkit_test.h"
#include "ui_framework/ui/alert.h"
#include "ui_framework/ui/info.h"
#include "ui_framework/ui/information_popup.h"
#include "ui_framework/ui/input_popup.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/no_data.h"
#include "ui_framework/ui/select.h"
#include "ui_framework/ui/snack_bar.h"
#include "ui_framework/ui/toast.h"

namespace ui_framework {
namespace {

using namespace std::chrono_literals;
using platform::Lifetime;
using platform::Ref;
using testing::Contains;
using testing::ElementsAre;

// Shares a caller and two helpers between the popup tests. The caller stands for the screen that
// opened a popup, and ending it halfway through a test plays a screen that has gone.
class Popups : public ToolkitTest {
protected:
    /// Taps twice within a frame, faster than a popup can move away.
    void doubleTap(std::string_view text)
    {
        // The place is looked up once, before the first touch, so the second lands on the same
        // spot even if the popup has begun to leave.
        const platform::Point place = phone.find(text).value().center();
        for (int tap = 0; tap < 2; ++tap) {
            phone.touchDown(place);
            phone.touchUp();
        }
    }

    Ref<Select> openSheet(SelectOptions options)
    {
        Select& sheet = ui.select.create(caller, std::move(options));
        // The sheet needs this time to arrive; before that its rows are not yet where a tap would
        // look for them.
        phone.wait(400ms);
        return sheet;
    }

    Lifetime caller;
};

TEST_F(Popups, AToastWrapsALongTextAndIsGoneAfterItsTime)
{
    // The toast is given no parent and joins the stage's root, so counting the root's children
    // before and after shows that it has cleaned up.
    const auto before = stage.root().children().size();
    ui.newToast(
        {.label = {.text = "Masz zbyt wiele aktywnych zamówień w tym lokalu, więc najpierw odbierz poprzednie"}});
    // The newest child is the last, which is the only way to reach the toast here.
    const Ref toast{*stage.root().children().back()};
    // The long text wraps at px(300), and the toast adds px(35) around it.
    EXPECT_EQ(toast->width(), px(300) + px(35));
    EXPECT_EQ(toast->contentBounds().bottom, stage.height() - px(40));
    phone.wait(2550ms);
    // Still there after 2550 ms and gone by 2700 ms, so its whole life, animations included, ends
    // between the two.
    EXPECT_TRUE(toast);
    phone.wait(150ms);
    EXPECT_EQ(stage.root().children().size(), before);
}

TEST_F(Popups, ASnackBarOutstaysItsButtonAndCallsOnlyALiveOwner)
{
    int downloads = 0;
    ui.snackBar.create(caller,
                       {.label = {.text = "Nowa wersja"},
                        .button = WidgetButtonOptions{.config = ButtonConfig{.touchCallback = [&] { ++downloads; }},
                                                      .label = ButtonLabel{.text = "Pobierz"}}});
    phone.wait(400ms);
    EXPECT_NEAR(phone.find("Nowa wersja")->center().y, stage.height() - px(80), 1);
    phone.tap("Pobierz");
    // The bar stays on screen after its button was used, so it can be tapped again. With the
    // caller ended that second tap must not count.
    caller.end();
    phone.tap("Pobierz");
    EXPECT_EQ(downloads, 1);
    phone.wait(5400ms);
    EXPECT_FALSE(phone.shows("Nowa wersja"));
}

TEST_F(Popups, ATagRemovesEveryLoaderButOnlyTheNewestNotice)
{
    const Ref first{ui.loader.create(scene, {.tag = "list"})};
    const Ref second{ui.loader.create(scene, {.tag = "list"})};
    const Ref other{ui.loader.create(scene, {.tag = "page"})};
    // Removes both loaders with this tag at once and leaves the one tagged "page".
    ui.loader.remove("list");
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(other);

    const Ref older{ui.newNoData(scene, {.tag = "empty"})};
    const Ref newer{ui.newNoData(scene, {.tag = "empty"})};
    // Unlike the loaders, two notices with one tag need two calls, and the newest goes first.
    ui.removeNoData("empty");
    EXPECT_TRUE(older && !newer);
}

TEST_F(Popups, ANoticesButtonSpansTheScreenOnlyWithoutAConfigOfItsOwn)
{
    const WidgetButtonOptions own{.config = ButtonConfig{.style = ButtonStyle::flatFill, .touchCallback = [] {}},
                                  .label = ButtonLabel{.text = "spróbuj ponownie"}};
    const Button& fitted = *ui.newNoData(scene, {.button = own}).button();
    // A config of its own replaces the full-width default, so the button fits its label with
    // px(16) on either side.
    EXPECT_EQ(fitted.width(), fitted.label()->width() + 2 * px(16));
    EXPECT_EQ(ui.newNoData(scene, {.button = WidgetButtonOptions{}}).button()->width(), stage.width() - px(24));
}

TEST_F(Popups, ANoticeTakesWholeEveryButtonSectionThatItIsGiven)
{
    // One row for each way of filling in the button's options. A section that is given replaces
    // the default section whole and is not merged with it field by field.
    struct Case {
        const char* given;
        WidgetButtonOptions button;
        bool spansTheScreen; // Else the button's own style fits it to its label.
        const char* label;
    };
    // An empty config already loses the full width, and a label with only a colour loses the
    // default "TRY AGAIN" and falls back to the button's own "FLAT". Sections left out keep their
    // defaults.
    const Case cases[] = {
        {"nothing", {}, true, "TRY AGAIN"},
        {"an empty config", {.config = ButtonConfig{}}, false, "TRY AGAIN"},
        {"a config with a height", {.config = ButtonConfig{.height = px(50)}}, false, "TRY AGAIN"},
        {"a config with a tag", {.config = ButtonConfig{.tag = "retry"}}, false, "TRY AGAIN"},
        {"a config with a callback", {.config = ButtonConfig{.touchCallback = [] {}}}, false, "TRY AGAIN"},
        {"an empty label", {.label = ButtonLabel{}}, true, "FLAT"},
        {"a label with a colour", {.label = ButtonLabel{.color = platform::Color{1, 0, 0}}}, true, "FLAT"},
        {"a label with a text", {.label = ButtonLabel{.text = "Pobierz"}}, true, "POBIERZ"},
        {"an image", {.image = ButtonImage{.file = "retry.png"}}, true, "TRY AGAIN"},
    };
    for (const Case& given : cases) {
        NoData& block = ui.newNoData(scene, {.button = given.button});
        const Button& button = *block.button();
        EXPECT_EQ(button.label()->text(), given.label) << given.given;
        EXPECT_EQ(button.width(), given.spansTheScreen ? stage.width() - px(24) : button.label()->width() + 2 * px(16))
            << given.given;
        // Removed at the end of each round, so that notices do not pile up on the scene.
        block.remove();
    }
}

TEST_F(Popups, ANoticeStandsItsPictureOrGlyphOverItsTexts)
{
    const double gap = px(8);
    // How far the title's top lies below the column's, and how far the column's middle lies above the origin.
    const auto drawn = [&](NoDataOptions options) {
        // Builds a notice, measures it and removes it again, so that each call starts with a clear
        // place. The gap between title and description is checked on the way, for every variant.
        NoData& block = ui.newNoData(scene, std::move(options));
        const platform::Bounds column = block.children().front()->contentBounds();
        const platform::Bounds title = block.title().contentBounds();
        EXPECT_NEAR(block.description().contentBounds().top - title.bottom, gap, 0.01);
        // y grows downwards, so the middle is negated to make a lift positive: a column from -60
        // to 40 has its middle at -10 and a lift of 10. The numbers are taken before the block is
        // removed.
        const std::pair placed{title.top - column.top, -(column.top + column.bottom) / 2};
        block.remove();
        return placed;
    };
    // With a picture, the title starts one picture height and one gap below the top of the column.
    const double picture = px(128) + gap;
    EXPECT_THAT(drawn({}), testing::Pair(testing::DoubleNear(picture, 0.01), testing::DoubleNear(0, 0.01)));
    EXPECT_NEAR(drawn({.icon = Caption{}, .button = WidgetButtonOptions{}}).first, picture, 0.01) << "the picture wins";

    // The picture has to be switched off for the glyph to show. The glyph's height depends on its
    // font, so only a distance greater than the gap is demanded.
    const auto [glyphAbove, glyphLift] = drawn({.image = {.isActive = false}, .icon = Caption{}});
    EXPECT_GT(glyphAbove, gap);
    EXPECT_NEAR(glyphLift, 0, 0.01);

    // Without either the title is laid out on the origin before the column is centred, so the block sits higher.
    const auto [textAbove, textLift] = drawn({.image = {.isActive = false}});
    EXPECT_EQ(textAbove, 0);
    EXPECT_GT(textLift, 0);
}

TEST_F(Popups, ARestyledLoaderKeepsTurningAtTheNewSpeed)
{
    // The style is set on the loader service before the loader is created, which then gives no
    // speed of its own.
    ui.loader.setStyle({.config = {.speed = 400ms}});
    const platform::Node& icon = *ui.loader.create(scene, {.look = Look::ios}).children().front();
    phone.wait(600ms);
    // At 400 ms a turn, 600 ms makes one and a half turns, which reads as 180 degrees. The
    // tolerance of 35 degrees allows for about 39 ms, and a loader that stopped after its first
    // turn would fail.
    EXPECT_NEAR(icon.rotation(), 180, 35);
}

TEST_F(Popups, AnAlertBlocksThePageAndADoubleTapAnswersOnce)
{
    int touchesBehind = 0;
    int answers = 0;
    // Lies behind the alert and counts any touch that gets past it.
    scene.add<platform::Rect>({.width = 400, .height = 400}).onTouch([&](const auto&) { return ++touchesBehind; });
    const Ref alert{ui.alert.create(
        caller,
        {.title = {.text = "Odebrać nagrodę?"},
         .buttons = {{.label = {.text = "nie"}}, {.label = {.text = "tak"}, .touchCallback = [&] { ++answers; }}}})};
    // Tapped before the wait on purpose: the alert must block the page while it is still opening.
    phone.tapAt({100, 100});
    phone.wait(400ms);
    // Equal tops mean that the two buttons stand side by side in one row.
    EXPECT_EQ(phone.find("nie")->top, phone.find("tak")->top);
    doubleTap("tak");
    phone.wait(400ms);
    // The second tap arrives before the alert can leave, and it must not answer again.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_FALSE(alert);
}

TEST_F(Popups, AnInputPopupRefusesAnEmptyRequiredFieldAndThenHandsOverOnce)
{
    std::vector<std::string> received;
    // Takes the fields in their order on the form, so a second hand-over would show as four
    // entries instead of two.
    const auto keep = [&](const InputPopupValues& values) {
        for (const InputPopupValue& value : values)
            received.push_back(value.text);
    };
    // The first field is already filled and the second is required but empty, so the first press
    // of the button has to be refused.
    const Ref popup{
        ui.inputPopup.create(caller, {.input = {{.placeholder = {.text = "imię"}, .text = "Żaneta", .setFocus = false},
                                                {.config = {.inputType = platform::InputType::number},
                                                 .placeholder = {.text = "telefon"},
                                                 .isRequired = true}},
                                      .confirm = {.touchCallback = keep}})};
    phone.wait(400ms);
    phone.tap("Zapisz");
    phone.wait(400ms);
    // An assertion that stops the test, because the steps below need the popup to be open still.
    ASSERT_TRUE(popup);

    phone.type("telefon", "048600");
    doubleTap("Zapisz");
    phone.wait(400ms);
    // The number field's text keeps its leading zero, which a converted number would lose.
    EXPECT_THAT(received, ElementsAre("Żaneta", "048600"));
    EXPECT_FALSE(popup);
}

TEST(InputPopup, ShowsAnEmptyRequiredFieldInRedInBothLooks)
{
    for (const platform::DeviceKind kind : {platform::DeviceKind::android, platform::DeviceKind::iphone}) {
        TestToolkit kit{kind};
        Lifetime caller;
        // The required field is left empty, so the confirm callback must not run, and it fails the
        // test if it does.
        kit.ui.inputPopup.create(caller, {.input = {{.placeholder = {.text = "nip"}, .isRequired = true}},
                                          .confirm = {.touchCallback = [](const InputPopupValues&) { FAIL(); }}});
        kit.phone.wait(400ms);
        kit.phone.tap("Zapisz");
        kit.phone.wait(100ms);
        // Right of the hint, where the field holds nothing but its background.
        const platform::Point inside{kit.stage.centerX() + kit.px(60), kit.phone.find("Nip")->center().y};
        const platform::Color shown = kit.phone.colorAt(inside);
        // A grey or white background has equal red and green; a clear surplus of red shows that
        // the field was marked.
        EXPECT_GT(shown.red - shown.green, 0.1) << "look " << static_cast<int>(kind);
    }
}

TEST_F(Popups, SheetsAndFormsGoIntoTheOverlayLayerAndAlertsStayAboveIt)
{
    const Select& sheet = ui.select.create(caller, {.items = {{"Mała"}}});
    const InputPopup& form = ui.inputPopup.create(caller, {.input = {{.setFocus = false}}});
    const Alert& alert = ui.alert.create(caller, {.buttons = {{.label = {.text = "ok"}}}});
    // Sheets and forms hang in the overlay layer, while the alert goes directly under the stage's
    // root as its last child and is therefore drawn above them.
    EXPECT_EQ(sheet.parent(), &overlays.layer);
    EXPECT_EQ(form.parent(), &overlays.layer);
    EXPECT_EQ(alert.parent(), &stage.root());
    EXPECT_EQ(stage.root().children().back(), &alert);

    // Without an overlay layer, sheets and forms have nowhere to go and refuse to open.
    ui.overlays = nullptr;
    EXPECT_THROW(ui.select.create(caller, {.items = {{"Mała"}}}), std::logic_error);
    EXPECT_THROW(ui.inputPopup.create(caller, {.input = {{.setFocus = false}}}), std::logic_error);
}

TEST_F(Popups, ASheetReportsOneChoiceAndIgnoresInactiveRows)
{
    std::vector<int> choices;
    const Ref sheet = openSheet({.items = {{.title = "Kraków", .isActive = false}, {.title = "Tarnów"}},
                                 .callback = [&](const SelectChoice& choice) { choices.push_back(choice.index); }});
    // The inactive row must report nothing, and the sheet must stay open for the next tap.
    phone.tap("Kraków");
    doubleTap("Tarnów");
    phone.wait(400ms);
    // Indexes count from one and include inactive rows, so "Tarnów" is 2. The double tap yields a
    // single entry.
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_FALSE(sheet);
}

TEST_F(Popups, MultipleChoiceKeepsItsLimitAndTheOrderOfTaps)
{
    std::vector<std::string> chosen;
    const auto keep = [&](const SelectChoices& choices) {
        for (const SelectChoice& choice : choices)
            chosen.push_back(choice.data.title);
    };
    // One of the two allowed choices is taken from the start by "ostry", which is switched on, so
    // there is room for one more.
    openSheet({.config = {.limit_of_selection = 2},
               .items = {{.title = "Sosy", .isCategory = true},
                         {.title = "ostry", .switchIsOn = true},
                         {.title = "czosnkowy"},
                         {.title = "ziołowy"}},
               .confirm = {.isActive = true, .callback = keep}});
    // The category row does not count, "ziołowy" fills the limit and "czosnkowy" is turned down
    // with a message.
    for (const char* row : {"Sosy", "ziołowy", "czosnkowy"})
        phone.tap(row);
    phone.expect("wybrałeś już wszystkie produkty");
    // Switching "ostry" off frees a place that "czosnkowy" can now take.
    for (const char* row : {"ostry", "czosnkowy"})
        phone.tap(row);
    doubleTap("Wybierz");
    // The order is that of the taps; in list order "czosnkowy" would come first. Two entries
    // rather than four also show that the double tap confirmed once.
    EXPECT_THAT(chosen, ElementsAre("ziołowy", "czosnkowy"));
}

TEST_F(Popups, ASheetThatRequiresASelectionClosesOnlyByItsButton)
{
    const Ref sheet =
        openSheet({.config = {.height = stage.centerY(), .require_selection = true}, .items = {{"Mała"}}});
    // Neither closing the top overlay nor tapping beside the sheet may dismiss it while a
    // selection is required.
    overlays.closeTop();
    phone.tapAt({100, 100});
    phone.wait(400ms);
    ASSERT_TRUE(sheet);
    phone.tap("Zamknij");
    phone.wait(400ms);
    EXPECT_FALSE(sheet);

    const Ref optional = openSheet({.config = {.height = stage.centerY()}, .items = {{"Mała"}}});
    // The same tap does close a sheet that makes no such demand, which shows that the earlier one
    // was held open by its setting.
    phone.tapAt({100, 100});
    phone.wait(400ms);
    EXPECT_FALSE(optional);
}

TEST_F(Popups, ASheetLeftOverFromAGoneScreenCallsNobody)
{
    openSheet({.items = {{"Mała"}}, .callback = [](const SelectChoice&) { FAIL(); }});
    // The sheet itself outlives its caller and its row can still be tapped, but the callback,
    // which would fail the test, must not run.
    caller.end();
    phone.tap("Mała");
}

TEST_F(Popups, ALongerInfoTitlePushesTheRestDown)
{
    Info& info = ui.newInfo(scene, {.config = {.x = stage.centerX(), .y = stage.centerY()},
                                    .title = {.text = "Witaj"},
                                    .description = {.text = "opis"}});
    const double top = phone.find("Witaj")->top;
    // The line break makes the title two lines high. Its top has to stay where it was, so the
    // extra height goes downwards.
    info.setTitle("Witaj\nw Fuvo");
    EXPECT_NEAR(phone.find("Witaj")->top, top, 1);
    // Looked up anew because both texts have changed place; the description keeps its gap of
    // px(12) below the title.
    EXPECT_NEAR(phone.find("opis")->top, phone.find("Witaj")->bottom + px(12), 1);
}

TEST_F(Popups, AListPopupShowsSevenRowsAndReportsAfterItHasGone)
{
    std::vector<std::optional<bool>> results;
    // Built once and used for both popups, so both write to the same list of results.
    InformationPopupOptions options{.style = InformationStyle::list,
                                    .accept = {.label = "zamów"},
                                    .cancel = "anuluj",
                                    .callback = [&](std::optional<bool> result) { results.push_back(result); }};
    // Nine rows are two more than the popup shows; the rest are stood for by "...".
    for (int number = 1; number <= 9; ++number)
        options.items.push_back({.title = "danie " + std::to_string(number)});

    ui.infoPopup.create(caller, options);
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows("danie 7") && !phone.shows("danie 8"));
    EXPECT_THAT(phone.texts(), Contains("..."));
    doubleTap("zamów");
    // Nothing may be reported yet, although the button was just pressed twice; the answer comes
    // once the popup has gone.
    EXPECT_TRUE(results.empty());
    phone.wait(300ms);

    ui.infoPopup.create(caller, options);
    // Closed from outside before it has had time to open, so there is no answer.
    overlays.closeTop();
    phone.wait(300ms);
    // One true from the double tap, then an empty result for the popup that was closed without a
    // choice.
    EXPECT_THAT(results, ElementsAre(true, std::nullopt));
}

} // namespace
} // namespace ui_framework
