#pragma once

#include <memory>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/internal/animator.h"
#include "platform/display/internal/picture_store.h"
#include "platform/display/internal/touch_router.h"
#include "platform/display/internal/typesetter.h"
#include "platform/display/keyboard.h"
#include "platform/services/system_info.h"

namespace platform {

class WebEngine;

/// What the drawn objects of one stage share.
struct StageParts {
    StageParts(Stage& stage, const SystemInfo& systemInfo, EventLoop& eventLoop, const Files& files, WebEngine& engine);

    [[nodiscard]] Bounds screen() const { return {0, 0, info.pixelWidth, info.pixelHeight}; }
    void requestPainting();
    void freeRemoved();

    const SystemInfo& info;
    EventLoop& loop;
    WebEngine& webEngine;

    bool needsPainting = true;
    Signal<void()> paintRequests;

    Typesetter typesetter;
    PictureStore pictures;
    Animator animator;
    TouchRouter touches;
    Keyboard keyboard;

    /// The three layers, back to front.
    Group appLayer;
    Group statusBarLayer;
    Group modalLayer;

    /// Objects that wait for the present event to end.
    std::vector<std::unique_ptr<Node>> removed;

    Lifetime lifetime;
};

} // namespace platform
