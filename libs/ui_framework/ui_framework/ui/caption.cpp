#include "ui_framework/ui/caption.h"

#include "ui_framework/ui/inherit.h"

namespace ui_framework {

Caption completed(Caption caption, const Caption& style)
{
    inherit(caption, style, &Caption::text, &Caption::font, &Caption::fontSize, &Caption::color, &Caption::width,
            &Caption::align);
    return caption;
}

platform::Text& drawCaption(platform::Group& parent, const Caption& caption)
{
    return parent.add<platform::Text>({.text = caption.text.value_or(""),
                                       .width = caption.width,
                                       .font = caption.font.value_or(""),
                                       .fontSize = caption.fontSize.value(),
                                       .align = caption.align.value_or(platform::Align::left),
                                       .color = caption.color.value()});
}

} // namespace ui_framework
