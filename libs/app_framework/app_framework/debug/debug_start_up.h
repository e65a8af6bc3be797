#pragma once

#include "app_framework/debug/printer.h"

namespace app_framework {

/// The start-up step of an app that wants the debug log: it switches the printer on.
inline void startDebugging(Printer& print)
{
    print.restart(true);
}

} // namespace app_framework
