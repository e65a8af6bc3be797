#pragma once

#include <string>

#include "app/data/local_files.h"
#include "app/misc/collaborators.h"
#include "platform/core/lifetime.h"

namespace fuvo {

/// Popups that explain a feature, once for each install.
class Onboarding {
public:
    Onboarding(app_framework::JsonFiles& files, ui_framework::Ui& ui, app_framework::Printer& print);

    /// Knows the tags "notifications" and "zero_waste".
    void show(const std::string& tag);

private:
    app_framework::JsonFiles& files_;
    ui_framework::Ui& ui_;
    app_framework::Printer& print_;
    ShownPopups shown_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
