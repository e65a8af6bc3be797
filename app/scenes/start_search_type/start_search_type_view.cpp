/*
 * Builds the welcome page as a single centred column: greeting, two paragraphs, the START button
 * and, if offered, a link to the login. The constructor adds the parts from top to bottom and
 * places the column last. Sizes and gaps are kept in design units and pass through px where they
 * are used. The buttons only call the scene, which decides what happens next.
 */
#include "app/scenes/start_search_type/start_search_type_view.h"

#include <algorithm>

#include "app/scenes/start_search_type/start_search_type.h"
#include "platform/display/text.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sideMargin = 24;
// Keeps lines readable on wide screens, where the side margins alone would let them grow too long.
constexpr double widestText = 420;
constexpr double headingSize = 26;
constexpr double credoSize = 16;
constexpr double questionSize = 14;
constexpr double paragraphGap = 16;
constexpr double sectionGap = 28;
constexpr double startWidth = 220;
constexpr double startHeight = 52;
constexpr double startLabelSize = 18;
constexpr double linkSize = 15;

} // namespace

// The column is created in the initialiser list because the helpers called in the body all add to
// it.
StartSearchTypeView::StartSearchTypeView(StartSearchTypeScene& scene, bool offersLogin)
    : Page(scene, brandPage(scene.config, {.locksInput = true})), scene_(scene), column_(addColumn())
{
    addText("CZEŚĆ,\nWITAMY W " + text("app_name") + "!", ui.fonts.bold, headingSize, 0);
    addText(text("start_credo_description"), ui.fonts.regular, credoSize, paragraphGap);
    addText(text("start_credo_description_2"), ui.fonts.semi_bold, credoSize, paragraphGap);
    addStartButton();
    if (offersLogin)
        addLoginLink();
    // Must come after the last insert, since the height depends on what the column holds. A column
    // of 500 on a screen of 800 starts at 150.
    column_.setY((screenHeight - column_.height()) / 2);
}

void StartSearchTypeView::addText(std::string words, const std::string& font, double size, double gap)
{
    // The narrower limit wins. Where a design unit is one screen unit, a screen of 360 gives 360 -
    // 48 = 312, and one of 600 gives 420 instead of 552. Adding creates the text in the column,
    // and inserting gives it its place there.
    column_.insert(column_.add<Text>({.text = std::move(words),
                                      .width = std::min(screenWidth - 2 * px(sideMargin), px(widestText)),
                                      .font = font,
                                      .fontSize = px(size),
                                      .align = Align::center}),
                   {.spacing = px(gap)});
}

void StartSearchTypeView::addStartButton()
{
    // A corner radius of half the height makes the ends fully round, so it is derived from
    // startHeight and follows any change to it.
    Button& start =
        ui.newButton(column_, {.look = Look::android,
                               .config = {.style = ButtonStyle::flatFill,
                                          .width = px(startWidth),
                                          .height = px(startHeight),
                                          .cornerRadius = px(startHeight) / 2,
                                          .color = ui.colors.accent,
                                          .touchCallback = [this] { scene_.setLocation(); }},
                               .label = {.text = "START", .font = ui.fonts.bold, .fontSize = px(startLabelSize)}});
    column_.insert(start, {.spacing = px(sectionGap)});
}

void StartSearchTypeView::addLoginLink()
{
    // The wide gap goes above the question, and the button is inserted without one, so the two
    // read as a pair.
    addText("Masz już konto?", ui.fonts.regular, questionSize, sectionGap);
    column_.insert(ui.newButton(
        column_,
        {.config = {.style = ButtonStyle::flat, .touchCallback = [this] { scene_.loginTouched(); }},
         .label = {.text = text("btn_login"), .font = ui.fonts.bold, .fontSize = px(linkSize), .color = white}}));
}

} // namespace fuvo
