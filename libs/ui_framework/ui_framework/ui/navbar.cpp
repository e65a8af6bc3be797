/*
 * Builds a navigation bar in one go from options whose gaps are filled by the stored defaults of
 * its look. The background comes first, then one of two layouts puts the left button, the
 * right-hand stack and the title or picture over it. Both layouts share the helpers that fit
 * buttons to the bar. The refs they leave stay empty for parts that were not asked for, and later
 * changes to the buttons and the title go through those refs. A style that is set later changes
 * only the defaults, which bars read while they are being made.
 */
#include "ui_framework/ui/navbar.h"

#include <algorithm>
#include <utility>

#include "ui_framework/ui.h"
#include "ui_framework/ui/hairline.h"
#include "ui_framework/ui/inherit.h"

namespace ui_framework {

using namespace platform;

namespace {

// In design units.
constexpr double shadowHeight = 4;
constexpr double titleInset = 16;
constexpr double rightGap = 4;
constexpr double iosButtonMargin = 8;
constexpr Size defaultImageSize{80, 40};

// The look is left out of the list, because the caller has already used it to choose the defaults.
NavbarOptions completed(NavbarOptions options, const NavbarOptions& defaults)
{
    using Bar = NavbarOptions;
    inherit(options, defaults, &Bar::title, &Bar::image, &Bar::font, &Bar::fontSize, &Bar::width, &Bar::height,
            &Bar::textColor, &Bar::buttonColor, &Bar::fillColor, &Bar::iconMargin, &Bar::titleMargin, &Bar::titleAlign,
            &Bar::shadow, &Bar::lineIsActive, &Bar::isHitTestable, &Bar::buttons);
    return options;
}

// Each look omits values that only the other layout dereferences: android has no lineIsActive, ios
// has no shadow, iconMargin or titleMargin. A value that a layout dereferences unchecked has to
// stay in that look's list, or a bar that omits it would read an empty optional.
struct NavbarStyles {
    explicit NavbarStyles(const Theme& theme)
        : android{.font = theme.fonts.title.font,
                  .fontSize = theme.screen.toPx(theme.fonts.title.fontSize),
                  .width = theme.screen.contentWidth,
                  .height = theme.screen.toPx(56),
                  .textColor = theme.config.secondaryColor,
                  .fillColor = theme.config.primaryColor,
                  .iconMargin = theme.screen.toPx(20),
                  .titleMargin = theme.screen.toPx(8),
                  .titleAlign = Align::left,
                  .shadow = true},
          ios{.font = theme.fonts.subheading.font,
              .fontSize = theme.screen.toPx(theme.fonts.subheading.fontSize),
              .width = theme.screen.contentWidth,
              .height = theme.screen.toPx(48),
              .textColor = theme.colors.white,
              .buttonColor = theme.config.secondaryColor,
              .fillColor = theme.config.primaryColor,
              .titleAlign = Align::center,
              .lineIsActive = true}
    {
    }

    // The reference leads into the shared state, which is how setStyle replaces a look's defaults.
    NavbarOptions& of(Look look) { return look == Look::ios ? ios : android; }

    NavbarOptions android;
    NavbarOptions ios;
};

// Both callers check that there is a title first; the defaults supply the other values. No width
// is set here, so a layout that wants the title confined adds its own.
Text::Options titleOf(const NavbarOptions& bar)
{
    return {.text = *bar.title,
            .font = *bar.font,
            .fontSize = *bar.fontSize,
            .align = *bar.titleAlign,
            .color = *bar.textColor};
}

} // namespace

Navbar::Navbar(Placement placement, Ui& ui, Options options) : Group(placement), ui_(ui)
{
    // Read before the next line moves the options away.
    const Look look = phoneLook(options.look, ui.config);
    options_ = completed(std::move(options), ui.state<NavbarStyles>().of(look));
    drawBackground();
    if (look == Look::ios)
        drawIos();
    else
        drawAndroid();
}

void Navbar::removeFromRightButtons(std::string_view tag)
{
    rightButtons_->clear(tag);
}

Button& Navbar::addToRightButtons(ButtonOptions options)
{
    // On a bar without buttons the empty ref throws here, before the next line reads
    // options_.buttons. The new button keeps its options as given, without the height and colours
    // that fittedToBar gives the initial ones.
    Button& button = ui_.newButton(*rightButtons_, std::move(options));
    // If the options listed right-hand buttons, the first of those already holds the gap to the
    // edge. options_ does not change as buttons are added, so on a bar that began with none every
    // button added here gets the gap.
    const double gap = options_.buttons->right.empty() ? ui_.screen.toPx(rightGap) : 0;
    return rightButtons_->insert(button, {.padding = {.right = gap}});
}

void Navbar::addCustomItemToRightButtons(Node& item, StackSlot slot)
{
    // The insert is chosen by static type, so a button that arrives as a plain Node is cast back
    // to Button first.
    if (auto* button = dynamic_cast<Button*>(&item))
        rightButtons_->insert(*button, std::move(slot));
    else
        rightButtons_->insert(item, std::move(slot));
}

void Navbar::setTitle(std::string text)
{
    if (title_)
        title_->setText(std::move(text));
}

void Navbar::shortenTitle()
{
    if (!title_)
        return;
    // A centred title loses the wider side twice to stay centred: a 360 wide bar with 96 on the
    // right and 56 on the left leaves 360 - 2 * 96 = 168. Otherwise the room runs from the title's
    // left edge to the right-hand stack: with that edge at -112, it is 180 - 96 + 112 = 196.
    const double right = rightButtons_ ? rightButtons_->width() : 0;
    const double room = options_.titleAlign == Align::center
                            ? *options_.width - 2 * std::max(right, leftButton_ ? leftButton_->width() : 0)
                            : *options_.width / 2 - right - (title_->x() - title_->width() / 2);

    // The draft has no width limit, so it measures the text on a single line even where the title
    // itself wraps. It lives only until the shortened text is copied back.
    Text& draft = add<Text>({.text = title_->text(), .font = *options_.font, .fontSize = *options_.fontSize});
    StringUtil::trim(draft, room);
    title_->setText(draft.text());
    draft.remove();
}

void Navbar::drawBackground()
{
    background_ = add<Rect>({.width = *options_.width, .height = barHeight(), .fill = *options_.fillColor});
    // The built-in defaults leave this one empty, so unlike the values above it cannot simply be
    // dereferenced.
    if (options_.isHitTestable.value_or(false)) {
        background_->setHitTestable(true);
        background_->swallowTouches();
    }
}

void Navbar::drawAndroid()
{
    const double width = *options_.width;
    if (*options_.shadow) {
        const double height = ui_.screen.toPx(shadowHeight);
        // The strip begins where the bar ends: with a height of 56 and a shadow of 4 its centre is
        // at 30, so it covers 28 to 32.
        add<Rect>({.y = (barHeight() + height) / 2,
                   .width = width,
                   .height = height,
                   .fill = Gradient{black.withAlpha(0.2), transparent}});
    }

    double titleLeft = -width / 2 + ui_.screen.toPx(titleInset);
    double titleWidth = ui_.screen.contentWidth;
    if (auto left = leftButtonOptions()) {
        leftButton_ = ui_.newButton(*this, std::move(*left));
        // Places the button by its icon, not by its own edge: with a width of 360, an icon of 24
        // and a margin of 20, x is -180 + 12 + 20 = -148. If the button is 56 wide and titleMargin
        // is 8, the title then starts at -148 + 28 + 8 = -112.
        leftButton_->setPosition(-width / 2 + leftButton_->icon()->width() / 2 + *options_.iconMargin, 0);
        titleLeft = leftButton_->x() + leftButton_->width() / 2 + *options_.titleMargin;
        titleWidth -= leftButton_->width();
    }
    if (options_.buttons) {
        drawRightButtons();
        titleWidth -= rightButtons_->width();
    }

    if (options_.title) {
        Text::Options title = titleOf(options_);
        // x is the middle of the text box, so half the width is added to the left edge. This has
        // to follow the buttons, whose widths have been taken off titleWidth by now.
        title.x = options_.titleAlign == Align::center ? 0 : titleLeft + titleWidth / 2;
        title.width = titleWidth;
        title_ = add<Text>(std::move(title));
    } else if (options_.image) {
        drawImage(titleLeft, 0);
    }
}

void Navbar::drawIos()
{
    if (auto left = leftButtonOptions()) {
        // These two replace whatever the button's options say.
        left->config.minWidth = 0;
        left->config.margin = ui_.screen.toPx(iosButtonMargin);
        leftButton_ = ui_.newButton(*this, std::move(*left));
        // Sets the button flush with the bar's left edge: 60 wide in a bar of 360 gives x = -150,
        // and so a left edge at -180.
        leftButton_->setPosition((leftButton_->width() - *options_.width) / 2, 0);
    }
    if (options_.buttons)
        drawRightButtons();

    if (options_.title)
        title_ = add<Text>(titleOf(options_));
    else if (options_.image)
        drawImage(0, 0.5);

    if (*options_.lineIsActive)
        drawHairline(*this, {*options_.width, barHeight()});
}

void Navbar::drawRightButtons()
{
    auto& stack = ui_.newStackPanel(*this, {.x = *options_.width / 2,
                                            .width = options_.width,
                                            .orientation = StackOrientation::horizontal,
                                            .direction = StackDirection::left});
    rightButtons_ = stack;

    double gap = ui_.screen.toPx(rightGap);
    // With no buttons to hold, the stack gets a hidden spacer as tall as the bar.
    if (options_.buttons->right.empty())
        stack.insert(stack.add<Rect>({.width = gap, .height = barHeight()})).setVisible(false);
    // The exchange hands the gap to the first button, the one nearest the edge, and zero to those
    // after it.
    for (const ButtonOptions& button : options_.buttons->right)
        stack.insert(ui_.newButton(stack, fittedToBar(button)), {.padding = {.right = std::exchange(gap, 0)}});
}

void Navbar::drawImage(double x, double anchorX)
{
    const NavbarImage& image = *options_.image;
    add<Picture>({.file = {image.fileName},
                  .x = x,
                  .width = image.width.value_or(ui_.screen.toPx(defaultImageSize.width)),
                  .height = image.height.value_or(ui_.screen.toPx(defaultImageSize.height)),
                  .anchorX = anchorX});
}

std::optional<ButtonOptions> Navbar::leftButtonOptions() const
{
    if (!options_.buttons || !options_.buttons->left)
        return std::nullopt;
    // The back style only fills a gap; a style named in the options stays.
    return completed(fittedToBar(*options_.buttons->left), {.config = {.style = ButtonStyle::back}});
}

ButtonOptions Navbar::fittedToBar(ButtonOptions button) const
{
    // The height is imposed even on a button that names its own, while the colours below only fill
    // in what the button leaves out.
    button.config.height = barHeight();
    const ButtonOptions colors{.label = {.color = options_.buttonColor}, .icon = {.color = options_.buttonColor}};
    return completed(std::move(button), colors);
}

void NavbarModule::setStyle(NavbarOptions style)
{
    // The look follows from the config alone; the style's own look is not consulted. Values
    // missing from the style keep their present defaults, so successive calls add up.
    NavbarOptions& defaults = ui_.state<NavbarStyles>().of(phoneLookAndroidFirst(std::nullopt, ui_.config));
    defaults = completed(std::move(style), defaults);
}

Navbar& Ui::newNavbar(Group& parent, NavbarOptions options)
{
    return parent.add<Navbar>(*this, std::move(options));
}

} // namespace ui_framework
