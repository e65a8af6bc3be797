#include "app_framework/templates/asset_page_style.h"

#include "app_framework/framework.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"

namespace app_framework {

using namespace std::chrono_literals;

namespace {

struct RunStyle {
    explicit RunStyle(const ui_framework::Theme& theme)
    {
        const auto px = [&](double units) { return theme.screen.toPx(units); };
        style = {.left_margin_image = px(100),
                 .left_margin_content = px(160),
                 .content_height = px(340),
                 .content_width = theme.screen.contentWidth - px(160) - px(50),
                 .top_bar_height = px(58),
                 .main_transition_speed = 200ms,
                 .image_transition_speed = 50ms,
                 .theme_color = platform::Color{0.3, 0.5, 0.6},
                 .y_positions = std::array{px(120), 0.0, px(-120)}};
    }

    AssetPageStyle style;
};

} // namespace

AssetPageStyle completed(AssetPageStyle own, const AssetPageStyle& style)
{
    using Own = AssetPageStyle;
    ui_framework::inherit(own, style, &Own::left_margin_image, &Own::left_margin_content, &Own::content_height,
                          &Own::content_width, &Own::top_bar_height, &Own::main_transition_speed,
                          &Own::image_transition_speed, &Own::theme_color, &Own::y_positions);
    return own;
}

void AssetPageTemplate::setStyle(AssetPageStyle changes) const
{
    getStyle() = completed(changes, getStyle());
}

AssetPageStyle& AssetPageTemplate::getStyle() const
{
    return ui.state<RunStyle>().style;
}

} // namespace app_framework
