#pragma once

#include <memory>
#include <optional>

#include "platform/display/shape.h"
#include "platform/services/files.h"

namespace platform {

struct PictureSource;

/// A picture file stretched to a box, which may be rounded. Its fill colour is a tint. A resource is taken in the
/// density that suits the device ("@2x", "@3x"). A file that cannot be read draws nothing; see `Stage::pictureSize`.
class Picture : public Shape {
public:
    struct Options {
        FileName file;
        double x = 0;
        double y = 0;
        std::optional<double> width; ///< The picture's own when left out.
        std::optional<double> height;
        double anchorX = 0.5;
        double anchorY = 0.5;
        double cornerRadius = 0;
        Color tint = white;
    };

    Picture(Placement placement, const Options& options);

    [[nodiscard]] const FileName& file() const;
    [[nodiscard]] bool isReadable() const;

    [[nodiscard]] std::optional<Bounds> opaqueBounds() const override;
    void paintOn(Canvas& canvas) const override;

private:
    FileName file_;
    std::shared_ptr<const PictureSource> source_;
};

} // namespace platform
