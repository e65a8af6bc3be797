/*
 * Draws the splash page and shows the two messages the start-up checks can raise. The constructor
 * puts up the brand and the version straight away, while the scene calls offerUpdate and
 * warnOfRefusedPush later, as results arrive. The brand is one group, so logo and slogan fade in
 * together; the version stands outside it and shows at once.
 */
#include "app/scenes/splash/splash_view.h"

#include "app/screen/screen.h"
#include "platform/display/picture.h"
#include "platform/display/text.h"
#include "platform/platform.h"
#include "platform/services/random.h"
#include "ui_framework/ui/snack_bar.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

// Vertical places count from the middle of the screen.
constexpr double logoSize = 200;
constexpr double logoY = -48;
constexpr double sloganY = 76;
constexpr double sloganSize = 20;
constexpr double loaderY = 144;
constexpr double versionSize = 12;
constexpr double versionMargin = 16;
constexpr auto fadeDelay = 250ms;
constexpr auto fadeTime = 1s;

} // namespace

SplashView::SplashView(Screen& scene) : Page(scene, brandPage(scene.config, {.tag = "splash", .yOffset = loaderY}))
{
    drawBrand();
    drawVersion();
}

void SplashView::drawBrand()
{
    auto& brand = content.add<Group>();
    // With the group in the middle of the screen, its children need only their offset from there.
    brand.setPosition(screenWidth / 2, screenHeight / 2);
    brand.add<Picture>(
        {.file = {config.app.logo_splash_filename}, .y = px(logoY), .width = px(logoSize), .height = px(logoSize)});

    const auto slogans = app.strings.getList("splash_slogans");
    // Both ends of the range can be drawn, hence the minus one: four slogans give a pick from 0 to
    // 3. The list must hold at least one.
    const int pick = app.platform.random.between(0, static_cast<int>(slogans.size()) - 1);
    brand.add<Text>({.text = slogans.at(static_cast<std::size_t>(pick)),
                     .y = px(sloganY),
                     .font = ui.fonts.semi_bold,
                     .fontSize = px(sloganSize)});

    // Hidden first, so that nothing shows during the delay. The brand is fully visible after 250
    // ms plus 1 s, that is 1.25 s.
    brand.setAlpha(0);
    brand.animate({.alpha = 1, .time = fadeTime, .delay = fadeDelay});
}

void SplashView::drawVersion()
{
    // The bottom inset is taken off as well, which keeps the text above the system's own area at
    // the screen edge.
    content.add<Text>({.text = "v. " + app.deviceUtil.appVersion,
                       .x = screenWidth / 2,
                       .y = screenHeight - ui.screen.getBottomInset() - px(versionMargin),
                       .font = ui.fonts.semi_bold,
                       .fontSize = px(versionSize),
                       .color = white.withAlpha(0.5)});
}

void SplashView::offerUpdate(const std::string& description, std::function<void()> onAccept)
{
    // Owned by the app's lifetime and not by the page, which is what lets it outlast the splash.
    // An empty description falls back to the general update text.
    ui.snackBar.create(
        app.lifetime,
        {.config = {.color = ui.colors.primary},
         .label = {.text = description.empty() ? text("message_update_required_desc") : description,
                   .font = ui.fonts.semi_bold,
                   .color = white},
         .button = {{.config = ButtonConfig{.style = ButtonStyle::flatFill, .touchCallback = std::move(onAccept)},
                     .label = ButtonLabel{.text = text("btn_update")}}}});
}

void SplashView::warnOfRefusedPush()
{
    ui.newToast({.config = {.color = ui.colors.red},
                 .label = {.text = "Brak zgody na wiadomości PUSH. Zmień ustawienia aby dostawać powiadomienia o "
                                   "statusach zamówień.",
                           .color = white}});
}

} // namespace fuvo
