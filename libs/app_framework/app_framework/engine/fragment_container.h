#pragma once

#include "app_framework/engine/focus_cursor.h"
#include "app_framework/engine/module_container.h"
#include "app_framework/engine/options.h"
#include "app_framework/utils/typed_slots.h"
#include "platform/core/ref.h"
#include "platform/display/shape.h"
#include "ui_framework/overlays.h"

namespace app_framework {

/// A fragment's group. As an overlay it closes through its controller's `close`.
class FragmentContainer : public ModuleContainer, public ui_framework::Overlay {
public:
    FragmentContainer(platform::Placement placement, Director& owner, std::string name, const FragmentOptions& options);

    /// The backdrop, with `is_safe`, from `onCreate` on. It lets touches through while `save_bg_is_active` is false.
    platform::Ref<platform::Rect> safeBg;
    bool save_bg_is_active = false;
    /// On the Android TV look only.
    std::optional<FocusCursor> focusCursor;

    /// What the opener and the fragment share without knowing each other: a struct of callbacks that the opener fills
    /// after loading and the fragment calls, or the other way round.
    template <class Callbacks>
    Callbacks& callbacks()
    {
        return callbacks_.get<Callbacks>();
    }

    void close() override;
    /// That of the scene or fragment that this one was put into.
    [[nodiscard]] double getUiHeight() const;

private:
    friend class Director;

    void addBackdrop(const FragmentOptions& options);

    TypedSlots callbacks_;
};

} // namespace app_framework
