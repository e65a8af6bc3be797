/*
 * Shows a toast whose text is the entry that the given strings hold under one fixed key.
 */
#include "app/misc/failure_toast.h"

#include "app_framework/resources/strings.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

void showFailureToast(ui_framework::Ui& ui, const app_framework::Strings& strings)
{
    ui.newToast({.label = {.text = strings.getKey("toast_error_tryagain")}});
}

} // namespace fuvo
