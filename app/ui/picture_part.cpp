/*
 * Holds the shared drawing helpers for cards and tiles: choosing a picture source, describing how
 * a remote picture loads, adding a shadow and deriving sizes from the page width.
 */
#include "app/ui/picture_part.h"

#include "platform/display/picture.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/shadow.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double pageMargins = 32;
constexpr double shadowStroke = 6;
constexpr double shadowAlpha = 0.3;

} // namespace

ImageParams PicturePart::loading(const PictureLook& box, double y) const
{
    // An empty placeholder name becomes no placeholder at all, so the loader is not handed an
    // empty file name.
    return {.width = box.width,
            .height = box.height,
            .y = y,
            .radius = box.radius,
            .fade = true,
            .placeholder = placeholder.empty() ? std::nullopt : std::optional{placeholder}};
}

void addPicture(Ui& ui, Group& parent, const PicturePart& picture, const PictureLook& box, double y)
{
    // Matters only without a remote picture, which wins below and takes the placeholder through
    // `loading`. If the local name and the placeholder are both empty too, nothing is drawn.
    const std::string& resource = picture.localFileName.empty() ? picture.placeholder : picture.localFileName;
    if (picture.remote)
        addRemotePicture(ui, parent, picture.remote, picture.loading(box, y));
    else if (!resource.empty())
        parent.add<Picture>(
            {.file = {resource}, .y = y, .width = box.width, .height = box.height, .cornerRadius = box.radius});
}

void addPictureShadow(Ui& ui, Group& parent, const PictureLook& box, std::optional<double> offset)
{
    ui.newShadow(parent, {.width = box.width,
                          .height = box.height,
                          .radius = box.radius,
                          .offset = offset,
                          .strokeWidth = ui.screen.toPx(shadowStroke),
                          .startAlpha = shadowAlpha});
}

double shareOfPage(const Ui& ui, double share)
{
    // At one pixel per unit, a content width of 360 and a share of 0.48 give (360 - 32) * 0.48 =
    // 157.44, rounded to 157.
    return roundHalfUp((ui.screen.contentWidth - ui.screen.toPx(pageMargins)) * share);
}

} // namespace fuvo
