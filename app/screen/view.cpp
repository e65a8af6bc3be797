/*
 * Draws the base parts of a screen: loader, background, picture and notice, centred by the screen
 * size read once at construction. The loader's methods check the screen's untilLeft, because a
 * scene that has been left can still run while the next one is showing.
 */
#include "app/screen/view.h"

#include <algorithm>

#include "app/screen/screen.h"
#include "app/ui/image_popup.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/no_data.h"

namespace fuvo {

using namespace platform;

View::View(Screen& owner, LoaderUse loader)
    : screen(owner),
      app(owner.app),
      ui(owner.ui),
      config(owner.config),
      content(owner.content),
      bars(owner.bars),
      screenWidth(ui.screen.contentWidth),
      screenHeight(ui.screen.contentHeight),
      loaderUse_(std::move(loader))
{
}

void View::showLoader()
{
    if (!screen.untilLeft.isAlive())
        return;
    if (loaderUse_.locksInput)
        app.lockUiWhile(screen.lifetime);
    // A second call while loader_ is still set keeps the loader already there, though the lock
    // above is asked for again.
    if (!loader_)
        loader_ =
            ui.loader.create(bars, {.tag = loaderUse_.tag,
                                    .config = {.x = screenWidth / 2, .y = screenHeight / 2 + px(loaderUse_.yOffset)}});
}

void View::hideLoader()
{
    if (loader_)
        loader_->remove();
    // This view's own loader goes in any case, but the tag and the input lock are shared, so past
    // this point a screen that has been left could take them from the next one.
    if (!screen.untilLeft.isAlive())
        return;
    ui.loader.remove(loaderUse_.tag);
    if (loaderUse_.locksInput)
        app.lockUi(false);
}

void View::showImagePopup(const File& picture)
{
    app.insertOverlay(content.stage().root().add<ImagePopup>(ui, RemotePicture::of(picture)));
}

std::string View::text(std::string_view key) const
{
    return app.strings.getKey(key);
}

Rect& View::addBackground(Color color)
{
    auto& background = content.add<Rect>(
        {.x = screenWidth / 2, .y = screenHeight / 2, .width = screenWidth, .height = screenHeight, .fill = color});
    background.swallowTouches();
    return background;
}

Shape& View::addBackgroundPicture(const std::string& fileName)
{
    // Scaled to cover the screen, so that no phone's proportions distort it.
    const Size own = content.stage().pictureSize({fileName}).value_or(Size{screenWidth, screenHeight});
    // The larger ratio wins, so one side fits and the other may stick out: a 1000 by 2000 picture
    // on a 400 by 900 screen gets max(0.4, 0.45) = 0.45 and is drawn at 450 by 900. A picture of
    // unknown size takes the screen's, which gives 1.
    const double scale = std::max(screenWidth / own.width, screenHeight / own.height);
    auto& frame = content.add<Container>(
        {.x = screenWidth / 2, .y = screenHeight / 2, .width = screenWidth, .height = screenHeight});
    frame.swallowTouches();
    return frame.add<Picture>({.file = {fileName}, .width = own.width * scale, .height = own.height * scale});
}

ui_framework::NoData& View::addNotice(ui_framework::NoDataOptions options)
{
    auto& notice = ui.newNoData(content, std::move(options));
    notice.setPosition(screenWidth / 2, screenHeight / 2);
    return notice;
}

} // namespace fuvo
