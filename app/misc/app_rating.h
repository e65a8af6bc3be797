#pragma once

#include "app/misc/collaborators.h"

namespace fuvo {

/// Asks the customer what they think of the app, and leads a happy one to the app store and an unhappy one to the
/// feedback form.
class AppRating {
public:
    AppRating(ui_framework::Ui& ui, const app_framework::Strings& strings, SaveData& saveData, const Config& config);

    /// Shows the prompt and answers true. Unless forced it comes once a run at most, and never again once answered.
    bool newPrompt(bool force = false);

private:
    void onAnswer(bool isHappy);

    ui_framework::Ui& ui_;
    const app_framework::Strings& strings_;
    SaveData& saveData_;
    const Config& config_;
    bool mayShow_;
};

} // namespace fuvo
