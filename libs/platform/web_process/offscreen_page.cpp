/*
 * Works a web page through a view, turning the gestures of a phone into the wheel, mouse and key
 * events of a desktop browser. Input goes to the widget that stands in for the view's focus. A
 * paint event starts a short timer that ends in a picture report, and that report starts a longer
 * timer for the texts, so both follow changes at a limited rate. Device pixels are divided by
 * scale_ on the way in, and the boxes of texts are multiplied by it on the way out.
 */
#include "offscreen_page.h"

#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include "platform/host/web_protocol.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using web_protocol::pack;
using web_protocol::Report;

// Counted in the page's pixels; touch multiplies it by the scale, so at a scale of 3 a finger may
// stray 30 device pixels and still tap.
constexpr double tapSlop = 10;

/// The engine scrolls 60 of the page's pixels for a wheel step of 120.
constexpr double wheelAnglePerPixel = 2;

/// Answers [text, left, top, width, height] for each text and each field's label or content that is in view.
constexpr auto listVisibleTexts = R"js((() => {
    const found = [];
    const add = (text, element, box) => {
        const middle = box.top + box.height / 2;
        if (text?.trim() && box.width > 0 && middle >= 0 && middle <= innerHeight
            && getComputedStyle(element).visibility === 'visible')
            found.push([text.trim().replace(/\s+/g, ' '), box.left, box.top, box.width, box.height]);
    };
    const range = document.createRange();
    for (const texts = document.createTreeWalker(document, NodeFilter.SHOW_TEXT); texts.nextNode();) {
        range.selectNodeContents(texts.currentNode);
        add(texts.currentNode.data, texts.currentNode.parentElement, range.getBoundingClientRect());
    }
    for (const field of document.querySelectorAll('input:not([type=checkbox], [type=radio]), textarea'))
        add(field.type !== 'password' && field.value || field.placeholder, field, field.getBoundingClientRect());
    return found;
})())js";

/// Reports where the page is going, and keeps it on the web.
class ReportingPage final : public QWebEnginePage {
public:
    ReportingPage(QIODevice& reports, QObject* parent) : QWebEnginePage(parent), reports_(reports)
    {
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        connect(this, &QWebEnginePage::newWindowRequested, [this](const QWebEngineNewWindowRequest& request) {
            // There is one view, so a window that the user asked for opens in this same page and
            // other requests are dropped. The address is copied because the load runs after the
            // signal has returned, when the request may be gone. Having the page as context stops
            // the timer from firing once the page is destroyed.
            if (request.isUserInitiated())
                QTimer::singleShot(0, this, [this, url = request.requestedUrl()] { load(url); });
        });
    }

private:
    // Frames inside the page may go anywhere without a report. For the main frame the address is
    // reported before the decision, so the app also hears of one that is refused here, such as a
    // tel: link.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        reports_.write(pack(Report::urlRequest, url.toString(QUrl::FullyEncoded)));
        return url.scheme() == "http" || url.scheme() == "https";
    }

    // Nobody could answer a dialog of this process, and the page would wait for ever.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    QIODevice& reports_;
};

} // namespace

// Reads the scale from qApp, so the application has to exist first. The timers are set up before
// the filter, as paint events may start them from then on.
OffscreenPage::OffscreenPage(QIODevice& reports) : reports_(reports), scale_(qApp->devicePixelRatio())
{
    // Both timers are started only while idle, so further changes don't push the report back. A
    // page that paints without pause is still reported, instead of waiting for a quiet moment.
    pictureTimer_.setSingleShot(true);
    pictureTimer_.setInterval(10ms);
    pictureTimer_.callOnTimeout([this] { reportPicture(); });
    textsTimer_.setSingleShot(true);
    textsTimer_.setInterval(100ms);
    textsTimer_.callOnTimeout([this] { reportTexts(); });

    // The engine replaces the widget that it paints in as it likes, so all are watched.
    qApp->installEventFilter(this);
    // The view is the page's parent and deletes it.
    view_.setPage(new ReportingPage{reports, &view_});
    view_.show();
}

void OffscreenPage::load(const QString& url)
{
    view_.load(QUrl{url});
}

void OffscreenPage::resize(QSizeF size)
{
    // Rounded up so that the view covers the whole requested area: 1080 device pixels at a scale
    // of 2.625 are 411.43, which become 412.
    view_.resize(static_cast<int>(std::ceil(size.width() / scale_)),
                 static_cast<int>(std::ceil(size.height() / scale_)));
}

// Tells a tap from a drag. dragPoint_ is empty until the finger has gone beyond the slop, and once
// set it keeps the gesture a drag even if the finger returns to its start. A finger that lifts
// while it is still empty clicks where it lifted.
void OffscreenPage::touch(TouchPhase phase, QPointF point)
{
    if (phase == TouchPhase::began) {
        touchStart_ = point;
        dragPoint_.reset();
    } else if (phase == TouchPhase::moved && (dragPoint_ || QLineF{touchStart_, point}.length() > tapSlop * scale_)) {
        // The first step counts from the start of the touch, so the distance within the slop isn't
        // lost: at a scale of 2, a first move of 25 device pixels scrolls by all 25. The wheel
        // stays at the starting point, so the part of the page under it there keeps being the one
        // addressed.
        wheel(touchStart_, dragPoint_.value_or(touchStart_) - point);
        dragPoint_ = point;
    } else if (phase == TouchPhase::ended && !dragPoint_) {
        click(point / scale_);
    }
}

void OffscreenPage::wheel(QPointF point, QPointF amounts)
{
    // Positive amounts scroll down or right, while Qt's angles count the other way, hence the
    // minus. An amount of 30 at a scale of 2 gives an angle of -30, for which the engine scrolls
    // 15 of the page's pixels, the same 30 device pixels.
    const QPoint angle = (-amounts / scale_ * wheelAnglePerPixel).toPoint();
    sendToPage(QWheelEvent{point / scale_, point / scale_, {}, angle, {}, {}, Qt::NoScrollPhase, false});
}

void OffscreenPage::insertText(const QString& text)
{
    // Goes by whole code points, so a character outside the basic plane, such as an emoji, arrives
    // as one key press and not as two halves. Qt's codes for ASCII letters are those of the
    // capitals, so 'a' is sent as key 0x41 with the text "a".
    for (const char32_t character : text.toUcs4())
        pressKey(character < 0x80 ? static_cast<int>(QChar::toUpper(character)) : int{Qt::Key_unknown}, {},
                 QString::fromUcs4(&character, 1));
}

void OffscreenPage::edit(EditKey key)
{
    switch (key) {
    case EditKey::backspace:
        return pressKey(Qt::Key_Backspace);
    case EditKey::forwardDelete:
        return pressKey(Qt::Key_Delete);
    case EditKey::left:
        return pressKey(Qt::Key_Left);
    case EditKey::right:
        return pressKey(Qt::Key_Right);
    case EditKey::home:
        return pressKey(Qt::Key_Home);
    case EditKey::end:
        return pressKey(Qt::Key_End);
    case EditKey::selectAll:
        return pressKey(Qt::Key_A, Qt::ControlModifier);
    case EditKey::tab:
        return pressKey(Qt::Key_Tab, {}, "\t");
    case EditKey::enter:
        return pressKey(Qt::Key_Return, {}, "\r");
    }
}

bool OffscreenPage::eventFilter(QObject*, QEvent* event)
{
    // Taking a picture paints the view too. Without the flag each picture would start the timer
    // for the next, and an unchanging page would be reported for ever.
    if (event->type() == QEvent::Paint && !isTakingPicture_ && !pictureTimer_.isActive())
        pictureTimer_.start();
    // Lets every event go on to its receiver; the filter just watches.
    return false;
}

void OffscreenPage::sendToPage(QEvent&& event)
{
    // Without such a widget the event is dropped. sendEvent delivers before it returns, which is
    // why a temporary event will do.
    if (QWidget* content = view_.focusProxy())
        QApplication::sendEvent(content, &event);
}

void OffscreenPage::click(QPointF point)
{
    // Gives the view the keyboard focus, so that keys sent after the click can reach a field it
    // chose.
    view_.setFocus();
    // The second button argument is the state after the event: left is held after the press and
    // nothing after the release.
    sendToPage(QMouseEvent{QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {}});
    sendToPage(QMouseEvent{QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, {}});
}

void OffscreenPage::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    sendToPage(QKeyEvent{QEvent::KeyPress, key, modifiers, text});
    sendToPage(QKeyEvent{QEvent::KeyRelease, key, modifiers, text});
}

void OffscreenPage::reportPicture()
{
    const QScopedValueRollback taking{isTakingPicture_, true};
    // This format has four bytes for each pixel and no padding between rows, so the size is enough
    // to read the bytes back.
    const QImage picture = view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const char*>(picture.constBits());
    // fromRawData doesn't copy, so the picture has to outlive this statement.
    reports_.write(pack(Report::picture, picture.size(), QByteArray::fromRawData(pixels, picture.sizeInBytes())));
    if (!textsTimer_.isActive())
        textsTimer_.start();
}

void OffscreenPage::reportTexts()
{
    // The answer comes later through the callback. The script runs in a world apart from the
    // page's own scripts, so built-in functions that the page has replaced don't affect it.
    view_.page()->runJavaScript(listVisibleTexts, QWebEngineScript::ApplicationWorld, [this](const QVariant& found) {
        QStringList texts;
        QList<QRectF> boxes;
        for (const QVariant& entry : found.toList()) {
            const QVariantList values = entry.toList();
            // The script measures in the page's pixels. A missing value becomes 0.
            const auto pixelsAt = [&](int index) { return values.value(index).toDouble() * scale_; };
            texts.append(values.value(0).toString());
            boxes.append({pixelsAt(1), pixelsAt(2), pixelsAt(3), pixelsAt(4)});
        }
        // The two lists run in parallel: the box of a text has the same index.
        reports_.write(pack(Report::texts, texts, boxes));
    });
}

} // namespace platform
