#pragma once

#include <memory>

#include "app/tests/support/test_app.h"

namespace fuvo {

class ServicesTest : public TestApp {
protected:
    /// A place in the middle of the screen, under the overlays, for a widget that a service draws.
    platform::Group& spot()
    {
        auto& group = app().platform.stage.root().add<platform::Group>();
        group.setPosition(device.stage().centerX(), device.stage().centerY());
        group.toBack();
        return group;
    }

    StorePtr list(Store store)
    {
        const auto listed = std::make_shared<Store>(std::move(store));
        app().stores.addItem(listed);
        return listed;
    }

    void tap(const platform::Node& node) { phone.tapAt(node.contentBounds().center()); }
};

} // namespace fuvo
