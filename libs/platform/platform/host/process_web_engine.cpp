/*
 * Shows web pages by starting a program for each and exchanging messages with it over its standard
 * input and output. Calls on a page become commands that are written without waiting for an
 * answer. Reports gather in a buffer until they are whole, then update the stored picture or texts
 * or go to the listener. Painting and text queries use what was last stored, so they do not wait
 * for the process either.
 */
#include "platform/host/process_web_engine.h"

#include <QImage>
#include <QPainter>
#include <QProcess>

#include "platform/host/web_protocol.h"

namespace platform {

using web_protocol::Command;
using web_protocol::next;
using web_protocol::Report;

// Counts itself in the engine's openPages_ from construction to destruction, so the engine must
// outlive it.
class ProcessWebEngine::Page final : public WebPage {
public:
    Page(ProcessWebEngine& engine, WebPageListener listener) : engine_(engine), listener_(std::move(listener))
    {
        ++engine_.openPages_;
        // The program's error output goes to the app's own, which keeps it apart from the messages
        // on standard output.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The handlers are connected before the start, so that a failure to start is reported too.
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { receive(); });
        QObject::connect(&process_, &QProcess::errorOccurred,
                         [this] { qWarning("The web page failed: %s", qPrintable(process_.errorString())); });
        process_.start(QString::fromStdString(engine.program_), {QString::number(engine.displayScale_)});
    }

    ~Page() override
    {
        --engine_.openPages_;
        // Killing the process raises an error signal and waiting can deliver more output. Without
        // this, the handlers would run and could call the listener during destruction.
        process_.disconnect();
        process_.kill(); // It keeps nothing on the disk, so it has nothing to finish.
        process_.waitForFinished();
    }

    void load(const std::string& url) override { send(Command::load, QString::fromStdString(url)); }

    void resize(Size size) override
    {
        size_ = {size.width, size.height};
        send(Command::resize, size_);
    }

    void paint(QPainter& painter) override
    {
        // After a resize the stored picture has the old size until a new one arrives. A page
        // widened from 300 to 400 shows the old 300 columns and white beside them.
        const QRectF page{{}, size_};
        painter.fillRect(page, Qt::white);
        // The image borrows the bytes of pixels_ without copying them. It relies on readPicture
        // having checked that they match pictureSize_; an empty size gives a null image, which
        // draws nothing.
        const QImage picture{reinterpret_cast<const uchar*>(pixels_.constData()), pictureSize_.width(),
                             pictureSize_.height(), QImage::Format_RGB32};
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(page, Qt::IntersectClip);
        painter.drawImage(0, 0, picture);
        painter.restore();
    }

    void touch(TouchPhase phase, Point point) override { send(Command::touch, phase, QPointF{point.x, point.y}); }

    void wheel(Point point, double scrollX, double scrollY) override
    {
        send(Command::wheel, QPointF{point.x, point.y}, QPointF{scrollX, scrollY});
    }

    void insertText(std::string_view text) override { send(Command::insertText, QString::fromUtf8(text)); }
    void edit(EditKey key) override { send(Command::edit, key); }
    std::vector<PageText> texts() const override { return texts_; }

private:
    template <class... Values>
    void send(Command command, const Values&... values)
    {
        // Commands given while the process is still starting are written too; once it has ended
        // they are dropped.
        if (process_.state() != QProcess::NotRunning)
            process_.write(web_protocol::pack(command, values...));
    }

    void receive()
    {
        received_ += process_.readAllStandardOutput();
        // One read may bring part of a message or several. A message of 10 bytes is taken only
        // when 14 have arrived, counting its 4-byte length; the rest stays in received_.
        while (const auto bytes = web_protocol::takeMessage(received_)) {
            QDataStream message{*bytes};
            switch (next<Report>(message)) {
            case Report::urlRequest:
                listener_.onUrlRequest(next<QString>(message).toStdString());
                break;
            case Report::picture:
                readPicture(message);
                break;
            case Report::texts:
                readTexts(message);
                break;
            }
        }
    }

    void readPicture(QDataStream& message)
    {
        message >> pictureSize_ >> pixels_;
        // A picture of 300 by 200 must bring 60000 pixels, or 240000 bytes. On a mismatch the size
        // is emptied, so that paint does not read past the array. The product is computed in
        // qsizetype because it could overflow an int.
        if (pixels_.size() / qsizetype{sizeof(QRgb)} != qsizetype{pictureSize_.width()} * pictureSize_.height())
            pictureSize_ = {};
        listener_.onPictureChanged();
    }

    void readTexts(QDataStream& message)
    {
        const auto texts = next<QStringList>(message);
        const auto boxes = next<QList<QRectF>>(message);
        texts_.clear();
        // Text and box belong together by index; entries without a partner are left out.
        for (qsizetype index = 0; index < std::min(texts.size(), boxes.size()); ++index) {
            const QRectF& box = boxes[index];
            texts_.push_back({texts[index].toStdString(), {box.left(), box.top(), box.right(), box.bottom()}});
        }
    }

    ProcessWebEngine& engine_;
    WebPageListener listener_;
    QSizeF size_;
    QByteArray received_;
    QSize pictureSize_;
    QByteArray pixels_;
    std::vector<PageText> texts_;
    // Declared last, so that the members its handlers use are built before it and destroyed after
    // it.
    QProcess process_;
};

ProcessWebEngine::ProcessWebEngine(std::string program, double displayScale)
    : program_(std::move(program)), displayScale_(displayScale)
{
}

std::unique_ptr<WebPage> ProcessWebEngine::openPage(WebPageListener listener)
{
    return std::make_unique<Page>(*this, std::move(listener));
}

} // namespace platform
