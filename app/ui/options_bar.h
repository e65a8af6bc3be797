#pragma once

#include "platform/display/group.h"

namespace fuvo {

class App;

/// The right end of a feed's navigation bar: the button of the active orders, a divider and the account button. Its
/// middle lies a little left of its origin.
class OptionsBar : public platform::Group {
public:
    struct Options {
        double x = 0;
        double y = 0;
    };

    OptionsBar(platform::Placement placement, App& app, const Options& options);
};

} // namespace fuvo
