#pragma once

#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// A chat bubble with its sender's line. It places itself: the store's at the left, any other at the right.
class MessageRow : public Component {
public:
    enum class Sender { unnamed, store, customer };

    struct Config {
        std::optional<platform::Color> color;
        Sender sender = Sender::unnamed;
    };

    struct Options {
        Config config;
        std::string message;
        std::string sender;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double textWidth = 0;
        platform::Color color;
        TextLook message;
        TextLook sender;
    };

    MessageRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

    /// How high a list's row must be for the bubble with these texts.
    [[nodiscard]] static double getRowHeight(ui_framework::Ui& ui, const Options& options);
};

} // namespace fuvo
