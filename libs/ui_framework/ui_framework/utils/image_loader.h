#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/core/ref.h"
#include "platform/services/files.h"

namespace platform {
class Group;
struct Platform;
} // namespace platform

namespace ui_framework {

class Printer;

/// How a remote picture and its placeholder are drawn. Sizes are pixels.
struct ImageParams {
    std::optional<double> width; ///< The screen's when left out, like the height.
    std::optional<double> height;
    double x = 0;
    double y = 0;
    bool autoSize = false; ///< Draws the picture at its own size, unless it is rounded.
    std::optional<double> radius;
    bool fade = false; ///< Fades a downloaded picture in; one from the cache appears at once.
    platform::Milliseconds fadeTime{1400};
    std::optional<std::string> placeholder; ///< A resource file.
    bool dontShowPlaceholder = false;       ///< Also keeps a failure from the callback.
    double anchorX = 0.5;
    double anchorY = 0.5;
};

struct ImageResult {
    platform::Group& img;
    bool isError = false;
};

struct ImageRequest {
    std::optional<std::string> id; ///< Required. It alone names the picture in the cache.
    std::string url;
    ImageParams params;

    /// Hears that the picture or only its placeholder is shown, possibly before `get` returns. Like the next, it is
    /// never called once the picture's group has been removed.
    std::function<void(const ImageResult&)> callback;
    std::function<void()> fadeCallback;
};

/// Shows pictures from the network, and keeps them as files in the temporary directory. Requests for one id share one
/// download, which stops when nobody waits for it any more.
class ImageLoader {
public:
    ImageLoader(platform::Platform& platform, const Printer& print) : platform_(platform), print_(print) {}

    /// Adds a group to `parent` that shows the placeholder until the picture is there. The answer is empty when there
    /// is neither an address to fetch nor a placeholder to show.
    platform::Ref<platform::Group> get(platform::Group& parent, ImageRequest request);

    /// Stops the download of an id, or all downloads.
    void cancel(const std::string& id);
    void cancel();

    void setDefaultImage(std::string file) { defaultImage_ = std::move(file); }

private:
    class Image;

    struct Entry {
        enum class State { downloading, done, failed };

        State state = State::done;
        platform::Handle download;
        platform::Ref<Image> starter;
        std::vector<platform::Ref<Image>> waiting;
    };

    void drawFromCache(Image& image, const platform::FileName& file);
    void download(Image& image, const platform::FileName& file);
    void finishDownload(const std::string& id, const std::string& url, const platform::FileName& file, bool isStored);
    void forget(const Image& image);

    platform::Platform& platform_;
    const Printer& print_;
    std::optional<std::string> defaultImage_;
    std::map<std::string, Entry> entries_;
    platform::Lifetime lifetime_;
};

} // namespace ui_framework
