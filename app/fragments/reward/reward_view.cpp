/*
 * Builds the rows of a reward's page and redraws its one button as the reward's state changes.
 * Parts that the reward lacks get no row, so the list holds only what there is to read. Each face
 * of the button goes through showButton, which also takes away the progress bar left by an earlier
 * face. A tap calls the fragment's act() whatever the face, so the label shown here and the action
 * chosen there have to be kept in step.
 */
#include "app/fragments/reward/reward_view.h"

#include "app/fragments/reward/reward.h"
#include "app/misc/text_forms.h"
#include "app/screen/detail_rows.h"
#include "ui_framework/ui/alert.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/progress_bar.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr Color pageColor{0.96, 0.96, 0.96};

constexpr double nameSize = 26;
constexpr double noteSize = 14;
constexpr double codeSize = 24;
constexpr double textPadding = 24;
constexpr double sourcePadding = 32;
constexpr double expirationHeight = 50;

constexpr double progressHeight = 4;
constexpr double progressLift = 2;

// Shared by the affordable and the short-of-points faces, which differ only in colours and the
// bar.
std::string priceLabel(double price)
{
    return "ODBIERZ ZA " + numberText(price) + " punktów";
}

} // namespace

// The tap handler and fragment_ both hold a reference to the fragment. It has this view as a
// member, so it outlives both.
RewardView::RewardView(RewardFragment& fragment)
    : DetailPage(
          fragment, [&fragment] { fragment.act(); }, pageColor),
      fragment_(fragment)
{
}

void RewardView::addReward(const Reward& reward, const File& photo)
{
    const TextLook name{ui.fonts.semi_bold, px(nameSize), ui.colors.black};
    const TextLook note{ui.fonts.regular, px(noteSize), ui.colors.grayDarkExtra};

    list.insertItem(photo ? pictureRow(ui, photo) : blankRow(barsHeight()));
    list.insertItem(paragraphRow(ui, reward.name, name, textPadding, Align::left));
    if (!reward.description.empty())
        list.insertItem(descriptionRow(ui, reward.description));
    if (!reward.howToUse.empty())
        list.insertItem(paragraphRow(ui, reward.howToUse, note, textPadding));
    if (reward.expirationDate) {
        // No padding is asked for, because the row's height is then set by hand.
        auto row = paragraphRow(ui, "Ważne do: " + app.temp_helper.timestampToString(*reward.expirationDate), note, 0);
        row.height = px(expirationHeight);
        list.insertItem(std::move(row));
    }
    if (!reward.source.name.empty())
        addSource(reward.source);
}

void RewardView::addSource(const RewardSource& source)
{
    const bool isLink = !source.url.empty();
    const TextLook look{ui.fonts.regular, px(noteSize), isLink ? ui.colors.blue : ui.colors.grayDarkExtra};
    auto row = paragraphRow(ui, source.name, look, sourcePadding);
    // The URL is copied into the handler, since the tap comes after this call, when source may no
    // longer exist. Without a URL the row stays grey and gets no handler.
    if (isLink)
        row.onTap = [this, url = source.url] { fragment_.onRowTouch(url); };
    list.insertItem(std::move(row));
}

void RewardView::showAddToBasketButtion(double price)
{
    showButton(priceLabel(price), ui.colors.accent);
}

void RewardView::showShortOfPointsButton(double price, double progress)
{
    // This has to come first: showButton removes the bar in progress_, so a bar made before it
    // would be gone at once.
    showButton(priceLabel(price), ui.colors.grayDark, inkOnGray(ui));

    // The bar runs along the straight part of the edge, between the round ends.
    const Shape& face = button.background();
    // With px(n) equal to n, a face 300 wide and 50 high gives a bar 250 wide at y = (50 - 4) / 2
    // - 2 = 21.
    progress_ = ui.newProgressBar(button, {.progress = progress,
                                           .y = (face.height() - px(progressHeight)) / 2 - px(progressLift),
                                           .width = face.width() - face.height(),
                                           .height = px(progressHeight)});
}

void RewardView::showRedeemButton()
{
    showButton("AKTYWUJ NAGRODĘ", ui.colors.primary);
}

void RewardView::showUsedButton()
{
    showButton("ZOBACZ INFORMACJE NAGRODY", ui.colors.grayDark, inkOnGray(ui));
}

void RewardView::showCode(const std::string& code)
{
    ui.alert.create(screen.lifetime, {.title = {"Kod odbioru"},
                                      .description = {.text = code, .fontSize = px(codeSize)},
                                      .buttons = {{.label = {.text = "ok"}}}});
}

void RewardView::showButton(std::string label, Color color, Color ink)
{
    if (progress_)
        progress_->remove();
    button.label()->setColor(ink);
    button.label()->setText(std::move(label));
    button.setBackgroundColor(color);
    button.setVisible(true);
}

} // namespace fuvo
