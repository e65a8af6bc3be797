#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/event_loop.h"
#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/services/files.h"

namespace platform {

class WebEngine;
struct SystemInfo;

/// The screen: the tree of drawn objects, with its touches, keys and transitions.
class Stage {
public:
    Stage(const SystemInfo& info, EventLoop& loop, const Files& files, WebEngine& webEngine);
    ~Stage();

    /// The top level. What is added here lies on top of everything but the system's own alerts and bars.
    [[nodiscard]] Group& root();
    [[nodiscard]] EventLoop& loop() const;

    /// The screen's size in pixels.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] double centerX() const { return width() / 2; }
    [[nodiscard]] double centerY() const { return height() / 2; }

    /// Sends the rest of the present touch to one object, which holds it from then on; nothing frees it.
    void setTouchFocus(Node* node);
    [[nodiscard]] Node* touchFocus() const;

    /// A touch belongs to its holder: the object that consumed its beginning, or the one given the focus since. When
    /// the holder is removed, or lies in `part` when this is called because that part leaves the screen, the touch
    /// ends for it as a cancelled one does, and the rest of that touch reaches nothing.
    void cancelTouchIn(const Node& part);

    void dropKeyboardFocus();

    /// A listener answers true to consume the key.
    Signal<bool(const KeyEvent&)> keys;

    void cancelTransitions(std::string_view tag);

    /// The size that a `Text` with these options would have.
    [[nodiscard]] Size measure(const Text::Options& text) const;

    /// A picture's own size; nothing when the file is missing or is no picture.
    [[nodiscard]] std::optional<Size> pictureSize(const FileName& file) const;

    /// Bytes held by decoded pictures.
    [[nodiscard]] std::size_t textureMemoryUsed() const;

    /// Ends every object's lifetime and frees it, telling no `onRemoved` listener. For quitting the app.
    void clear();

    /// The machinery behind the drawn objects, for the platform's own use.
    [[nodiscard]] StageParts& parts() const { return *parts_; }

private:
    std::unique_ptr<StageParts> parts_;
};

} // namespace platform
