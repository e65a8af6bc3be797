#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/display/surface.h"
#include "platform/services/files.h"

class QByteArray;
class QImage;

namespace platform {

/// What the header of a picture file tells.
struct PictureSource {
    std::string path;
    std::string identity; ///< Changes when the file does.
    Size size;            ///< At the plain density.
    double pixelCount = 0;
    bool isOpaque = false;
    bool isResource = false;
};

/// How a picture is wanted on the screen, in the pixels that it will cover.
struct PictureLook {
    int width = 0;
    int height = 0;
    int cornerRadius = 0;
    Color tint = white;

    bool operator==(const PictureLook&) const = default;
};

/// Decodes pictures straight to the size at which they are shown and keeps them, rounded and tinted, within a budget.
class PictureStore {
public:
    /// `onDecoded` is called in an event when a picture has come back from another thread.
    PictureStore(const Files& files, EventLoop& loop, double displayScale, std::function<void()> onDecoded);
    ~PictureStore();

    /// Nothing for a file that is missing or is no picture.
    [[nodiscard]] std::shared_ptr<const PictureSource> open(const FileName& file);

    /// While a picture is being decoded in the background this gives it at another size, or a null image.
    [[nodiscard]] QImage prepared(const PictureSource& source, const PictureLook& look, PictureDecoding decoding);

    /// Keeps an image that the painter makes itself under a key. These have a budget of their own, so that a long run
    /// of texts does not push the photos out.
    [[nodiscard]] QImage stamp(const QByteArray& key, const std::function<QImage()>& make);

    /// Lets go of the pictures longest unused while over budget, but of none that this frame has shown.
    void endFrame();

    [[nodiscard]] std::size_t bytesHeld() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
