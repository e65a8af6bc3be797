/*
 * Draws a glyph that turns without end, with a label beneath it in the iOS look. Each loader is
 * registered under its tag when it is built, and removal by tag goes through that register. The
 * styles of both looks are kept as state of the toolkit; a loader reads them once, in its
 * constructor, so a changed style reaches only the loaders made afterwards.
 */
#include "ui_framework/ui/loader.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/tagged.h"

namespace ui_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The Android style names no label, since none is drawn in that look.
struct LoaderStyles {
    explicit LoaderStyles(const Theme& theme)
        : android{.config = {.speed = 1000ms},
                  .icon = {.text = theme.fonts.icon.loader,
                           .font = theme.fonts.icons,
                           .fontSize = theme.screen.toPx(44),
                           .color = theme.config.primaryColor}},
          ios{.config = {.speed = 1800ms},
              .icon = {.text = theme.fonts.icon.loader,
                       .font = theme.fonts.icons,
                       .fontSize = theme.screen.toPx(30),
                       .color = theme.colors.grayDark},
              .label = {.text = "", .fontSize = theme.screen.toPx(14), .color = theme.colors.grayDark}}
    {
    }

    LoaderOptions android;
    LoaderOptions ios;
};

LoaderOptions completed(LoaderOptions options, const LoaderOptions& style)
{
    inherit(options.config, style.config, &LoaderConfig::x, &LoaderConfig::y, &LoaderConfig::speed);
    options.icon = completed(std::move(options.icon), style.icon);
    options.label = completed(std::move(options.label), style.label);
    return options;
}

} // namespace

Loader::Loader(Placement placement, Ui& ui, Options options) : Group(placement)
{
    const bool isIos = phoneLook(options.look, ui.require(Widget::loader).config) == Look::ios;
    const LoaderStyles& styles = ui.state<LoaderStyles>();
    options = completed(std::move(options), isIos ? styles.ios : styles.android);
    ui.state<Tagged<Loader>>().add(*this, options.tag);

    // The icon comes first because its height places the label.
    Text& icon = drawCaption(*this, options.icon);
    if (isIos) {
        // The iOS style supplies a text, so the dereference holds even if the caller gave none.
        options.label.text = StringUtil::upperFirst(*options.label.text);
        label_ = drawCaption(*this, options.label);
        // The two half heights put the label's top at the icon's lower edge: an icon 30 high and a
        // label 16 high give 15 + 8 = 23.
        label_->setY(icon.height() / 2 + label_->height() / 2);
    }
    spin(icon, *options.config.speed);
    setPosition(options.config.x.value_or(0), options.config.y.value_or(0));
}

void Loader::setLabel(std::string text)
{
    if (label_)
        label_->setText(std::move(text));
}

void Loader::spin(Node& icon, Milliseconds turn)
{
    // Each turn ends at 360, so without the reset the next one would run from 360 to 360 and the
    // glyph would stand still.
    icon.setRotation(0);
    icon.animate({.rotation = 360, .time = turn, .onComplete = [this, &icon, turn] { spin(icon, turn); }});
}

Loader& LoaderModule::create(Group& parent, LoaderOptions options) const
{
    return parent.add<Loader>(ui, std::move(options));
}

void LoaderModule::remove(std::string_view tag) const
{
    // Several loaders may share a tag. Each pass removes one, and the loop ends when none is left
    // to remove.
    while (ui.state<Tagged<Loader>>().removeNewest(tag)) {
    }
}

// The old style fills whatever `changes` leaves open, separately for each look. Passing only a
// speed sets it for both and keeps their different glyph sizes and colours.
void LoaderModule::setStyle(const LoaderOptions& changes) const
{
    LoaderStyles& styles = ui.require(Widget::loader).state<LoaderStyles>();
    styles.ios = completed(changes, styles.ios);
    styles.android = completed(changes, styles.android);
}

} // namespace ui_framework
