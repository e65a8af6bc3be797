/*
 * Answers each image request with a group that shows a stored picture at once, or a placeholder
 * until the download ends. The entries, keyed by image id, tie requests together: the first one
 * starts the download, and later ones for the same id wait for it. finishDownload() settles the
 * entry and then tells the images. An image that is removed is forgotten, and the download is
 * cancelled once nobody wants it any more.
 */
#include "ui_framework/utils/image_loader.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/services/http.h"
#include "ui_framework/utils/printer.h"

namespace ui_framework {
namespace {

using platform::FileName;
using platform::Picture;
using platform::Ref;

constexpr platform::Milliseconds fadeDelayOfWaitingImages{2000};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The url is taken by value so that it can be lowercased here. The match may be anywhere in it,
// not just at the end, so "photo.JPG?size=2" gives ".jpg". The views returned point to literals
// and outlive the copy.
std::optional<std::string_view> extensionOf(std::string url)
{
    for (char& letter : url)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (contains(url, "jpg"))
        return ".jpg";
    if (contains(url, "png"))
        return ".png";
    if (contains(url, "jpeg"))
        return ".jpg";
    return std::nullopt;
}

/// Ids come from the backend, so nothing in them may mean something in a path.
std::string escapeForFileName(std::string_view id)
{
    constexpr std::string_view safe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string name;
    for (const char letter : id) {
        // The byte must be unsigned, as a negative char would index outside the digits. A slash,
        // byte 47, becomes "%2F". The percent sign is escaped as well, so two different ids cannot
        // end up with the same name.
        const auto byte = static_cast<unsigned char>(letter);
        if (safe.find(letter) != std::string_view::npos)
            name += letter;
        else
            name += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return name;
}

/// Nothing when the request cannot be downloaded.
std::optional<FileName> cacheFileOf(const ImageRequest& request)
{
    // The id must be set by now, which get() sees to. The name is built from the id and the
    // extension, not from the rest of the url, so a new address under an old id finds the file
    // already stored.
    const auto extension = extensionOf(request.url);
    if (!extension || !contains(request.url, "http") || request.id->empty())
        return std::nullopt;
    return FileName{escapeForFileName(*request.id).append(*extension), platform::Directory::temporary};
}

} // namespace

/// The group that answers one request.
class ImageLoader::Image : public platform::Group {
public:
    Image(platform::Placement placement, ImageRequest request) : Group(placement), request_(std::move(request))
    {
        setPosition(params().x, params().y);
    }

    [[nodiscard]] const ImageRequest& request() const { return request_; }
    [[nodiscard]] const std::string& id() const { return *request_.id; }

    /// Answers whether there is one to show.
    bool showPlaceholder()
    {
        if (params().placeholder && !params().dontShowPlaceholder)
            placeholder_ = draw({*params().placeholder}, false);
        return static_cast<bool>(placeholder_);
    }

    void showAtOnce(const FileName& file)
    {
        removePlaceholder();
        draw(file, params().autoSize);
        reportDrawn();
        report();
    }

    // For the image that started the download. The placeholder stays until the fade is over, and
    // fadeCallback waits for that too, while the main callback is called right away.
    void showDownloaded(const FileName& file)
    {
        if (!params().fade)
            return showAtOnce(file);
        fadeIn(file, {}, [this] {
            reportDrawn();
            removePlaceholder();
        });
        report();
    }

    // For images that joined a running download. Their fade starts after a delay, with the
    // placeholder still in view, but both callbacks are called without waiting for it.
    void showAwaited(const FileName& file)
    {
        if (!params().fade)
            return showAtOnce(file);
        fadeIn(file, fadeDelayOfWaitingImages, [this] { removePlaceholder(); });
        reportDrawn();
        report();
    }

    void report(bool isError = false)
    {
        // The callback receives this very group, so it is skipped once the group has been removed.
        if (request_.callback && !isRemoved())
            request_.callback({.img = *this, .isError = isError});
    }

private:
    [[nodiscard]] const ImageParams& params() const { return request_.params; }

    Picture& draw(const FileName& file, bool wantsOwnSize)
    {
        Picture::Options picture{
            .file = file,
            .anchorX = params().anchorX,
            .anchorY = params().anchorY,
            .cornerRadius = params().radius.value_or(0),
        };
        // With autoSize the picture gets no size from here, unless it has rounded corners, which
        // bring the given size back. A missing width or height is taken from the stage.
        if (!wantsOwnSize || params().radius) {
            picture.width = params().width.value_or(stage().width());
            picture.height = params().height.value_or(stage().height());
        }
        return add<Picture>(picture);
    }

    void fadeIn(const FileName& file, platform::Milliseconds delay, std::function<void()> onComplete)
    {
        Picture& picture = draw(file, params().autoSize);
        picture.setAlpha(0);
        picture.animate({
            .alpha = 1,
            .time = params().fadeTime,
            .delay = delay,
            .easing = platform::Easing::outQuad,
            .onComplete = std::move(onComplete),
        });
    }

    void removePlaceholder()
    {
        if (placeholder_)
            placeholder_->remove();
    }

    void reportDrawn()
    {
        if (request_.fadeCallback)
            request_.fadeCallback();
    }

    ImageRequest request_;
    Ref<Picture> placeholder_;
};

Ref<platform::Group> ImageLoader::get(platform::Group& parent, ImageRequest request)
{
    if (!request.id)
        throw std::invalid_argument("image ID i required. It's a unique name for this image!");
    // This must come before the request is moved into the image, which reads its placeholder from
    // there.
    if (!request.params.placeholder)
        request.params.placeholder = defaultImage_;

    Image& image = parent.add<Image>(std::move(request));
    const auto file = cacheFileOf(image.request());
    // A request that cannot be downloaded never gets an entry. Its placeholder is the final answer
    // and is reported without an error; with no placeholder to show, the caller gets an empty Ref.
    if (!file) {
        if (!image.showPlaceholder())
            return {};
        image.report();
        return image;
    }

    // An id that is new to this loader is looked up on disk, where the file may already lie. A
    // known id goes by its state instead, so a download that is still running is not taken for a
    // stored picture.
    const auto [position, isNew] = entries_.try_emplace(image.id());
    Entry& entry = position->second;
    if (isNew ? platform_.files.exists(*file) : entry.state == Entry::State::done) {
        drawFromCache(image, *file);
        return image;
    }

    image.showPlaceholder();
    // The callback uses this loader, hence the guard by its lifetime.
    image.onRemoved(lifetime_.guard([this, &image] { forget(image); }));
    // A download that failed or was cancelled is started again by the next request for its id.
    if (entry.state == Entry::State::downloading)
        entry.waiting.emplace_back(image);
    else
        download(image, *file);
    return image;
}

// A file whose size cannot be read is no usable picture. Deleting it together with its entry lets
// the next request for the id download it afresh. The entry that get() refers to is gone after
// that, so get() must not touch it again.
void ImageLoader::drawFromCache(Image& image, const FileName& file)
{
    if (platform_.stage.pictureSize(file))
        return image.showAtOnce(file);
    platform_.files.remove(file);
    entries_.erase(image.id());
}

void ImageLoader::download(Image& image, const FileName& file)
{
    const std::string& url = image.request().url;
    Entry& entry = entries_[image.id()];
    entry.state = Entry::State::downloading;
    entry.starter = image;
    // The id, url and file are captured by value, since the image they come from may be removed
    // before the download ends.
    entry.download = platform_.http.download(url, file, lifetime_, [this, id = image.id(), url, file](bool isStored) {
        finishDownload(id, url, file, isStored);
    });
}

void ImageLoader::finishDownload(const std::string& id, const std::string& url, const FileName& file, bool isStored)
{
    const bool isPicture = isStored && platform_.stage.pictureSize(file);
    // A stored file that is not a picture, such as an error page, must go, or a later lookup on
    // disk would find it.
    if (isStored && !isPicture)
        platform_.files.remove(file);

    // The entry is settled before anyone is told, since a callback may ask for the same id again.
    const Entry ended = std::exchange(entries_[id], {.state = isPicture ? Entry::State::done : Entry::State::failed});

    if (isPicture) {
        if (ended.starter)
            ended.starter->showDownloaded(file);
        // Each reference is checked just before its use, because a callback of an earlier image
        // may have removed a later one.
        for (const auto& image : ended.waiting) {
            if (image)
                image->showAwaited(file);
        }
        return;
    }

    print_("++ Warrning! Error photo! " + url);
    if (ended.starter && !ended.starter->request().params.dontShowPlaceholder)
        ended.starter->report(true);
    for (int position = 0; const auto& image : ended.waiting) {
        print_("CALLBACK after ERROR " + std::to_string(++position));
        if (image)
            image->report();
    }
}

// Runs whenever an image that had to wait is removed. If three images share a download, removing
// two leaves it running and removing the third cancels it. For an entry that is already settled,
// cancel() changes nothing.
void ImageLoader::forget(const Image& image)
{
    const auto found = entries_.find(image.id());
    if (found == entries_.end())
        return;
    Entry& entry = found->second;
    // References that have become empty count as gone too, so they cannot keep a download alive.
    const auto isGone = [&image](const Ref<Image>& other) { return !other || other.get() == &image; };
    std::erase_if(entry.waiting, isGone);
    if (isGone(entry.starter))
        entry.starter = {};
    if (!entry.starter && entry.waiting.empty())
        cancel(image.id());
}

void ImageLoader::cancel(const std::string& id)
{
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->second.state != Entry::State::downloading)
        return;
    Entry& entry = found->second;
    entry.download.cancel();
    // Marking the entry as failed, not erasing it, makes the next request download again and keeps
    // the loop in cancel() for all entries valid.
    entry.state = Entry::State::failed;
    entry.starter = {};
}

void ImageLoader::cancel()
{
    for (const auto& [id, entry] : entries_)
        cancel(id);
}

} // namespace ui_framework
