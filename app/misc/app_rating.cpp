/*
 * Shows a rating prompt over the app and acts on the answer. mayShow_ limits the unforced prompts
 * within a run, and the saved popupReviewSeen flag carries an answer over to later runs, where the
 * constructor reads it.
 */
#include "app/misc/app_rating.h"

#include "app/config/config.h"
#include "app/data/save_data.h"
#include "app/misc/rating_prompt.h"
#include "app_framework/resources/strings.h"
#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/services/system.h"
#include "ui_framework/overlays.h"
#include "ui_framework/ui.h"

namespace fuvo {

AppRating::AppRating(ui_framework::Ui& ui, const app_framework::Strings& strings, SaveData& saveData,
                     const Config& config)
    : ui_(ui), strings_(strings), saveData_(saveData), config_(config), mayShow_(!saveData.get(saved::popupReviewSeen))
{
}

bool AppRating::newPrompt(bool force)
{
    if (!mayShow_ && !force)
        return false;

    // A forced prompt clears this too, so no unforced one follows it in the same run.
    mayShow_ = false;
    auto& prompt = ui_.platform.stage.root().add<RatingPrompt>(
        ui_, {.appName = strings_.getKey("app_name"), .onAnswer = [this](bool isHappy) { onAnswer(isHappy); }});
    ui_.overlays->insertOverlay(prompt);
    return true;
}

void AppRating::onAnswer(bool isHappy)
{
    // Stored on the answer and not on showing, so a prompt left unanswered can come again in the
    // next run.
    saveData_.set(saved::popupReviewSeen, true);
    platform::System& system = ui_.platform.system;
    if (isHappy)
        system.showRatingPopup({.androidAppPackageName = config_.androidAppPackageName, .iOSAppId = config_.iOSAppId});
    else
        system.openUrl(config_.feedback_form_url);
}

} // namespace fuvo
