#pragma once

namespace ui_framework {

/// How options meet styles. A style is a record of the same type as the widget's options, and every field that it may
/// supply can be empty: a `std::optional` or a callback. This copies the listed fields that `own` left empty:
///
///     inherit(options.label, style.label, &Label::text, &Label::font, &Label::color);
///
/// A widget completes its own copy of the options in this way, so making one never changes the style. Restyling is the
/// same step with the result kept as the new style.
template <class Section, class... Fields>
void inherit(Section& own, const Section& style, Fields Section::*... fields)
{
    const auto fill = [](auto& field, const auto& fallback) {
        if (!field)
            field = fallback;
    };
    (fill(own.*fields, style.*fields), ...);
}

} // namespace ui_framework
