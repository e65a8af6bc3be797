#pragma once

#include <functional>
#include <string>

#include "app/ui/component.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace fuvo {

/// A size or an option to pick: a mark, its name and its price.
class ChoiceRow : public Component {
public:
    enum class Kind { size, option };

    struct Options {
        Kind kind = Kind::option;
        std::string name;
        bool isAvailable = true;
    };

    struct State {
        bool isChosen = false;
        std::string price;
    };

    ChoiceRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    /// A list item as high as its name needs, which asks for the state each time it is drawn or refreshed.
    [[nodiscard]] static ui_framework::ScrollItemOptions item(ui_framework::Ui& ui, Options options,
                                                              std::function<State()> state);

    void show(State state);

private:
    Kind kind_;
    platform::Text& mark_;
    platform::Text& price_;
};

} // namespace fuvo
