#pragma once

#include "app/screen/screen.h"
#include "app_framework/engine/fragment_container.h"

namespace fuvo {

/// The controller of an overlay. The back key does not reach `backTouched`: it calls `close`, which removes the
/// overlay at once.
class Fragment : public Screen {
public:
    Fragment(App& application, app_framework::FragmentContainer& fragment);

    app_framework::FragmentContainer& container;

    void backTouched() override { close(); }
};

} // namespace fuvo
