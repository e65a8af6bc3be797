#pragma once

#include "platform/display/shape.h"
#include "ui_framework/overlays.h"
#include "ui_framework/ui/select_options.h"
#include "ui_framework/widgets_fwd.h"

namespace ui_framework {

class ScrollRow;
class Ui;

/// The chooser: a sheet with a list that slides up over a dim layer. A choice is reported as the sheet begins to close,
/// so a callback may open the next sheet above it.
class Select : public platform::Group, public Overlay {
public:
    Select(platform::Placement placement, Ui& ui, platform::Owner owner, SelectOptions options);

    /// Runs no callback. A sheet that requires a selection closes only by force.
    void close() override { close(false); }
    void close(bool force);

    /// Only dims the sheet; it keeps working.
    void setIsActive(bool isOn);

    /// The rows that are switched on.
    [[nodiscard]] const SelectChoices& data() const { return chosen_; }

private:
    void drawDimLayer();
    void drawHeader(platform::Group& sheet, double top);
    Button& drawHeaderButton(platform::Group& sheet, const SelectButtonLabel& label, void (Select::*action)());
    void drawList(platform::Group& sheet, double top);
    [[nodiscard]] double heightOf(const SelectItem& item);
    void drawRow(ScrollRow& row, int index);

    [[nodiscard]] const SelectItem& itemAt(int index) const;
    [[nodiscard]] bool isChosen(int index) const;
    void tapRow(int index);
    void toggle(int index);
    void cancel();
    void confirm();

    Ui& ui_;
    platform::Owner owner_;
    SelectOptions options_;
    SelectChoices chosen_;
    platform::Ref<platform::Rect> dimLayer_;
    platform::Ref<ScrollView> list_;
    bool isClosing_ = false;
};

} // namespace ui_framework
