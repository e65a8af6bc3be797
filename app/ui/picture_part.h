#pragma once

#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// The app's pictures that stand in for one on its way.
namespace placeholders {
inline constexpr auto item = "app/images/item_placeholder.jpg";
inline constexpr auto banner = "app/images/banner_placeholder.jpg";
inline constexpr auto storeBanner = "app/images/store_banner_placeholder.jpg";
} // namespace placeholders

/// The box that a component's picture fills.
struct PictureLook {
    double width = 0;
    double height = 0;
    double radius = 0;
};

/// The picture of a card or tile. Whatever size is left out comes from the component's defaults.
struct PicturePart {
    RemotePicture remote;
    std::string localFileName; ///< A resource, drawn when there is no remote picture.
    std::string placeholder;   ///< A resource, shown until the remote picture is there, or for want of any other.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> radius;

    [[nodiscard]] PictureLook over(const PictureLook& look) const
    {
        return {width.value_or(look.width), height.value_or(look.height), radius.value_or(look.radius)};
    }

    /// How the image loader is to fade the remote picture into a box centred `y` below the origin.
    [[nodiscard]] ui_framework::ImageParams loading(const PictureLook& box, double y = 0) const;
};

/// Draws the first that the part has: its remote picture, its local one, its placeholder.
void addPicture(ui_framework::Ui& ui, platform::Group& parent, const PicturePart& picture, const PictureLook& box,
                double y = 0);

/// The soft edge under a picture; add it first.
void addPictureShadow(ui_framework::Ui& ui, platform::Group& parent, const PictureLook& box,
                      std::optional<double> offset = {});

/// A share of the screen's width between the page's margins, in whole pixels: what banners and tiles are sized by.
[[nodiscard]] double shareOfPage(const ui_framework::Ui& ui, double share);

} // namespace fuvo
