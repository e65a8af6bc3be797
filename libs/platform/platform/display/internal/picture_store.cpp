/*
 * Turns picture files into images of the exact size, tint and corners wanted, and keeps them by
 * file identity and look. open() reads the header, prepared() finds or makes an image, and
 * endFrame() counts frames and drops old images. Larger pictures may be decoded on other threads,
 * but their results are collected in frame callbacks of the event loop, so the maps are not
 * touched by those threads. Images painted by the caller sit in a separate cache.
 */
#include "platform/display/internal/picture_store.h"

#include <algorithm>
#include <future>
#include <map>
#include <vector>

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace platform {
namespace {

// Pictures may take 24 MiB and stamps 8 MiB.
constexpr std::size_t byteBudget = 24 << 20;
constexpr qsizetype stampBudget = 8 << 20;
constexpr std::size_t mostBackgroundJobs = 2;

/// Up to this many pixels, decoding costs less than a frame without the picture would.
constexpr double smallPicture = 300 * 300;

// A variant of a resource: what its name ends in, how many pixels it has per unit, and the display
// scale from which it is tried.
struct Density {
    std::string_view suffix;
    double factor;
    double fromDisplayScale;
};
// Ordered from dense to plain, as the first file found wins. A display scale of 2 skips "@3x",
// tries "@2x" and falls back to the plain name.
constexpr Density densities[] = {{"@3x", 3, 2.6}, {"@2x", 2, 1.3}, {"", 1, 0}};

std::string withSuffix(std::string name, std::string_view suffix)
{
    return name.insert(std::min(name.rfind('.'), name.size()), suffix);
}

class Reader : public QImageReader {
public:
    explicit Reader(const std::string& path) : QImageReader(QString::fromStdString(path))
    {
        // Left to tell a format itself, Qt loads the plugin of every format that it knows and asks them in turn.
        const QByteArray start = device()->open(QIODevice::ReadOnly) ? device()->peek(4) : QByteArray{};
        // Peeking leaves the bytes in place for the decoder. A file that cannot be opened gives no
        // bytes and ends up in the last branch.
        if (start.startsWith("\xFF\xD8\xFF"))
            setFormat("jpeg");
        else if (start == "\x89PNG")
            setFormat("png");
        else
            setDecideFormatFromContent(true);
        setAutoTransform(true);
    }

    /// Turns between the size in the file and the size as seen, which differ for a photo taken sideways.
    QSize turned(QSize size) const
    {
        return transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }
};

// Gives null if no size can be read. At a density of 2 an image 200 pixels wide has a size of 100.
std::shared_ptr<const PictureSource> readHeader(const std::string& path, double density, bool isResource)
{
    Reader reader{path};
    const QSize size = reader.turned(reader.size());
    if (size.isEmpty())
        return nullptr;

    // File size and time of change are part of the identity, so a replaced file no longer matches
    // images made from the old one.
    const QFileInfo file{reader.fileName()};
    return std::make_shared<const PictureSource>(
        PictureSource{.path = path,
                      .identity = path + '\n' + std::to_string(file.size()) + '\n' +
                                  std::to_string(file.lastModified().toMSecsSinceEpoch()),
                      .size = {size.width() / density, size.height() / density},
                      .pixelCount = static_cast<double>(size.width()) * size.height(),
                      .isOpaque = reader.format() == "jpeg",
                      .isResource = isResource});
}

// Needs 32 bits per pixel. Factors do not exceed 1, so a premultiplied component stays within its
// alpha, which is left alone: 200 at 0.5 becomes 100.
void multiply(QImage& image, Color tint)
{
    const auto scaled = [](int component, double factor) { return qRound(component * std::clamp(factor, 0.0, 1.0)); };
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [&](QRgb pixel) {
            return qRgba(scaled(qRed(pixel), tint.red), scaled(qGreen(pixel), tint.green),
                         scaled(qBlue(pixel), tint.blue), qAlpha(pixel));
        });
    }
}

QImage withRoundCorners(const QImage& image, int radius)
{
    QImage rounded{image.size(), QImage::Format_ARGB32_Premultiplied};
    rounded.fill(Qt::transparent);
    QPainter painter{&rounded};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The image serves as the brush, so the smoothed edge of the shape cuts its corners.
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    return rounded;
}

/// Safe on any thread.
QImage decode(const std::string& path, const PictureLook& look)
{
    const QSize size{look.width, look.height};
    Reader reader{path};
    // These formats can skip most of the work for a smaller size. Others scale better once their alpha is multiplied.
    if (reader.format() == "jpeg" || reader.format() == "svg")
        reader.setScaledSize(reader.turned(size));
    QImage image = reader.read();
    if (image.isNull())
        return image;

    // Done before scaling, because averaging colours that are not premultiplied would let those of
    // clear pixels bleed in. It also gives multiply() its 32 bits.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Qt derives a pixel ratio from names with "@2x", but a look counts real pixels.
    image.setDevicePixelRatio(1);
    if (look.tint != white)
        multiply(image, look.tint);
    return look.cornerRadius > 0 ? withRoundCorners(image, look.cornerRadius) : image;
}

struct Prepared {
    PictureLook look;
    QImage image; ///< Null when the file proved unreadable.
    std::uint64_t lastFrame = 0;
};

// The look is kept beside the future, which yields just the image.
struct Job {
    PictureLook look;
    std::future<QImage> image;
};

} // namespace

struct PictureStore::State {
    std::shared_ptr<const PictureSource> openResource(const std::string& name) const
    {
        for (const Density& density : densities) {
            const FileName variant{withSuffix(name, density.suffix)};
            if (displayScale >= density.fromDisplayScale && files.exists(variant))
                return readHeader(*files.path(variant), density.factor, true);
        }
        return nullptr;
    }

    // An unreadable file is kept as a null image of 0 bytes, so it is not decoded again in the
    // next frame. The budget may be exceeded here until endFrame(). The reference stays valid
    // until the entry is erased.
    const QImage& keep(const std::string& identity, const PictureLook& look, QImage image)
    {
        bytes += static_cast<std::size_t>(image.sizeInBytes());
        return prepared.emplace(identity, Prepared{look, std::move(image), frame})->second.image;
    }

    /// A picture that finds all threads busy is asked for again by the frame that follows their work.
    void decodeInBackground(const PictureSource& source, const PictureLook& look)
    {
        // One job per file, whatever the look, so a picture that changes size in each frame does
        // not queue up a job for every step.
        if (jobs.size() >= mostBackgroundJobs || jobs.contains(source.identity))
            return;
        // The new thread gets its own copies of the path and the look, so the source may go away
        // meanwhile.
        jobs.emplace(source.identity, Job{look, std::async(std::launch::async, decode, source.path, look)});
        if (!polling.isActive())
            polling = loop.onFrame(lifetime, [this] { collectJobs(); });
    }

    void collectJobs()
    {
        for (auto job = jobs.begin(); job != jobs.end();) {
            // Waiting for no time at all just asks whether the job is done, without holding up the
            // frame.
            if (job->second.image.wait_for(Milliseconds{0}) != std::future_status::ready) {
                ++job;
                continue;
            }
            // The iterator moves on before its entry is taken out. The job is gone and its image
            // kept by the time onDecoded() runs.
            auto done = jobs.extract(job++);
            keep(done.key(), done.mapped().look, done.mapped().image.get());
            onDecoded();
        }
        if (jobs.empty())
            polling.cancel();
    }

    // The constructor fills these first four fields by position, so their order matters.
    const Files& files;
    EventLoop& loop;
    double displayScale;
    std::function<void()> onDecoded;

    // Holds null for names that were not found.
    std::map<std::string, std::shared_ptr<const PictureSource>> resources;
    // One file may be kept in several looks at once.
    std::multimap<std::string, Prepared> prepared;
    std::size_t bytes = 0;
    QCache<QByteArray, QImage> stamps{stampBudget};
    std::uint64_t frame = 0;
    std::map<std::string, Job> jobs;
    Handle polling;
    // Declared last and so destroyed first, before the jobs and maps that the frame callback uses.
    // Destroying the jobs waits for their threads.
    Lifetime lifetime;
};

PictureStore::PictureStore(const Files& files, EventLoop& loop, double displayScale, std::function<void()> onDecoded)
    : state_(new State{files, loop, displayScale, std::move(onDecoded)})
{
}

// Defined here because State has to be complete where it is deleted.
PictureStore::~PictureStore() = default;

std::shared_ptr<const PictureSource> PictureStore::open(const FileName& file)
{
    // The header is read anew at each call, so a file that has changed gets a new identity.
    if (file.directory != Directory::resources)
        return state_->files.exists(file) ? readHeader(*state_->files.path(file), 1, false) : nullptr;

    // A new entry starts as null and stays so if nothing is found, which spares later calls the
    // search.
    const auto [entry, isNew] = state_->resources.try_emplace(file.name);
    if (isNew)
        entry->second = state_->openResource(file.name);
    return entry->second;
}

QImage PictureStore::prepared(const PictureSource& source, const PictureLook& look, PictureDecoding decoding)
{
    // The same picture at another size with the same tint, to be shown stretched while the right
    // one is decoded. Its corners may differ.
    Prepared* standIn = nullptr;
    for (auto [entry, end] = state_->prepared.equal_range(source.identity); entry != end; ++entry) {
        Prepared& candidate = entry->second;
        if (candidate.look == look) {
            candidate.lastFrame = state_->frame;
            return candidate.image;
        }
        if (candidate.look.tint == look.tint)
            standIn = &candidate;
    }

    // The app's own art never appears late; only a change of its size is left to another thread.
    const bool isUrgent = source.pixelCount <= smallPicture || (source.isResource && !standIn);
    // A picture of 300 by 300 is just small enough to be decoded on the spot.
    if (decoding == PictureDecoding::immediate || isUrgent)
        return state_->keep(source.identity, look, decode(source.path, look));

    state_->decodeInBackground(source, look);
    if (!standIn)
        return {};
    standIn->lastFrame = state_->frame;
    return standIn->image;
}

QImage PictureStore::stamp(const QByteArray& key, const std::function<QImage()>& make)
{
    if (const QImage* known = state_->stamps.object(key))
        return *known;
    // The cache owns its copy and deletes it at once if it exceeds the whole budget, so the local
    // image is returned. Both share their pixels.
    QImage image = make();
    state_->stamps.insert(key, new QImage{image}, image.sizeInBytes());
    return image;
}

void PictureStore::endFrame()
{
    auto& prepared = state_->prepared;
    while (state_->bytes > byteBudget) {
        const auto oldest =
            std::ranges::min_element(prepared, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was used in this frame, all were, and the store stays over budget for
        // now.
        if (oldest->second.lastFrame == state_->frame)
            break;
        state_->bytes -= static_cast<std::size_t>(oldest->second.image.sizeInBytes());
        prepared.erase(oldest);
    }
    // Images that arrive before the next frame carry its number, so they outlast the end of that
    // frame even if it does not show them.
    ++state_->frame;
}

std::size_t PictureStore::bytesHeld() const
{
    return state_->bytes + static_cast<std::size_t>(state_->stamps.totalCost());
}

} // namespace platform
