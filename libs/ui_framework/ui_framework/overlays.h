#pragma once

#include <string>

namespace platform {
class Node;
}

namespace ui_framework {

/// A second base for a drawn object that has a tag in the overlay layer, or its own way of leaving it.
class Overlay {
public:
    virtual ~Overlay() = default;

    std::string tag;

    /// Called in place of removing the object, so that it can animate out and remove itself, or refuse.
    virtual void close() = 0;
};

/// The layer above all screens, whose top object the back key closes. The app's framework provides it.
class Overlays {
public:
    virtual ~Overlays() = default;

    /// Puts any drawn object on top of the layer. One that is no `Overlay` has no tag and closes by being removed.
    virtual void insertOverlay(platform::Node& overlay) = 0;
};

} // namespace ui_framework
