#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/lifetime.h"
#include "platform/display/editing.h"

namespace platform {

/// Something that can be typed into.
class KeyboardClient {
public:
    virtual ~KeyboardClient() = default;

    virtual void insertText(std::string_view text) = 0;
    virtual void edit(EditKey key) = 0;
    [[nodiscard]] virtual std::string selectedText() const { return {}; }
    virtual void onKeyboardChanged(bool /*hasKeyboard*/) {}
};

/// Knows the one client that typing goes to. A client loses the keyboard silently when its owner ends.
class Keyboard {
public:
    [[nodiscard]] KeyboardClient* client() const { return owner_ && owner_->isAlive() ? client_ : nullptr; }

    void giveTo(KeyboardClient& newClient, Owner owner)
    {
        if (client() == &newClient || !owner.isAlive())
            return;
        drop();
        client_ = &newClient;
        owner_ = std::move(owner);
        newClient.onKeyboardChanged(true);
    }

    void drop()
    {
        KeyboardClient* former = client();
        owner_.reset();
        if (former)
            former->onKeyboardChanged(false);
    }

private:
    KeyboardClient* client_ = nullptr;
    std::optional<Owner> owner_;
};

} // namespace platform
