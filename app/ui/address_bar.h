#pragma once

#include <optional>

#include "platform/display/group.h"

namespace fuvo {

class App;

/// The customer's street and number in a navigation bar, as they stand when it is made. It opens the address screen.
class AddressBar : public platform::Group {
public:
    struct Options {
        std::optional<double> width;
        double margin = 0; ///< Taken off the width, given or not.
        double x = 0;
        double y = 0;
    };

    AddressBar(platform::Placement placement, App& app, const Options& options);
};

} // namespace fuvo
