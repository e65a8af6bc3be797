#pragma once

#include "app/misc/collaborators.h"

namespace fuvo {

/// Tells the customer that something did not work and can be tried again.
void showFailureToast(ui_framework::Ui& ui, const app_framework::Strings& strings);

} // namespace fuvo
