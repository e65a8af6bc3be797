/*
 * Shows the phone's screen in a desktop window and turns the window's input into touches, keys and
 * edits for the surface. Positions are converted to device pixels, and the calls that pass input
 * on are wrapped in time_.enter(). In the other direction a paint request of the surface leads to
 * update(), and paintEvent() draws the surface into glass(), the centred area with the device's
 * proportions. While the surface takes text, keys type instead of steering, except for back.
 * Minimising the window suspends the app.
 */
#include "platform/host/phone_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/host/desktop_phone.h"
#include "platform/host/real_time.h"

namespace platform {
namespace {

/// The rest of the monitor is left for the window's frame.
constexpr double largestShareOfMonitor = 0.92;

constexpr double pointsPerWheelStep = 60;

std::string keyName(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return "back";
    case Qt::Key_Up:
        return "up";
    case Qt::Key_Down:
        return "down";
    case Qt::Key_Left:
        return "left";
    case Qt::Key_Right:
        return "right";
    case Qt::Key_Space:
    case Qt::Key_Select:
        return "center";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "enter";
    default:
        // Other keys go by the text they type, so A and a are the same key. A key without text,
        // such as Shift, gives an empty name, which pressKey() ignores.
        return event.text().toLower().toStdString();
    }
}

// Nothing is returned for a key that does not edit, which lets typeKey() treat it as text.
std::optional<EditKey> editKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::SelectAll))
        return EditKey::selectAll;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return EditKey::backspace;
    case Qt::Key_Delete:
        return EditKey::forwardDelete;
    case Qt::Key_Left:
        return EditKey::left;
    case Qt::Key_Right:
        return EditKey::right;
    case Qt::Key_Home:
        return EditKey::home;
    case Qt::Key_End:
        return EditKey::end;
    case Qt::Key_Tab:
        return EditKey::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditKey::enter;
    default:
        return std::nullopt;
    }
}

} // namespace

PhoneWindow::PhoneWindow(DesktopPhone& phone, RealTime& time)
    : phone_(phone), time_(time), deviceSize_(phone.platform.info.pixelWidth, phone.platform.info.pixelHeight)
{
    const QSizeF room = QSizeF{screen()->availableSize()} * largestShareOfMonitor;
    // The window starts no larger than one screen pixel per device pixel and fits into the room on
    // the monitor. A device of 1080 x 2400 with 1920 x 1000 available at a ratio of 1 has room for
    // 1766 x 920, is bounded to 1080 x 920 and ends up as 414 x 920.
    resize(deviceSize_.scaled(room.boundedTo(deviceSize_ / devicePixelRatio()), Qt::KeepAspectRatio).toSize());

    phone.surface.paintRequests().subscribe(lifetime_, [this] { update(); });
    phone.loop.eventEnded.subscribe(lifetime_, [this] {
        if (std::exchange(takesText_, phone_.surface.takesText()) != takesText_)
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    });
    connect(this, &QWindow::windowStateChanged,
            [this](Qt::WindowState state) { setSuspended(state == Qt::WindowMinimized); });
}

bool PhoneWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethodQuery:
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, phone_.surface.takesText());
        return true;
    case QEvent::InputMethod:
        // Only committed text is passed on; what the input method is still composing does not
        // reach the surface.
        if (const QString text = static_cast<QInputMethodEvent*>(event)->commitString(); !text.isEmpty())
            time_.enter([&] { phone_.surface.insertText(text.toStdString()); });
        return true;
    case QEvent::Close:
        phone_.system.quit();
        break;
    default:
        break;
    }
    return QRasterWindow::event(event);
}

void PhoneWindow::paintEvent(QPaintEvent*)
{
    // Events served in the middle of the phone's work, for example while the keychain is waited
    // for, can bring a paint with them. It is asked for again through the loop instead of being
    // drawn now.
    if (time_.isBusy()) {
        // The tree is half way through a change.
        phone_.loop.after(Milliseconds{0}, lifetime_, [this] { update(); });
        return;
    }
    const QRect area = glass();
    QPainter painter{this};
    for (const QRect& margin : QRegion{0, 0, width(), height()} - area)
        painter.fillRect(margin, Qt::black);
    // The clip is set while coordinates are still the window's. After the next two calls the
    // painter works in device pixels: a glass 414 wide for a device of 1080 scales by about 0.38.
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.scale(area.width() / deviceSize_.width(), area.height() / deviceSize_.height());
    phone_.surface.paint(painter, PictureDecoding::background);
}

void PhoneWindow::mousePressEvent(QMouseEvent* event)
{
    // Only the start of a touch has to lie on the glass. A drag that leaves it goes on, and
    // toDevice() holds it at the edge.
    if (event->button() == Qt::LeftButton && glass().contains(event->position().toPoint()))
        touch(TouchPhase::began, event->position());
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        touch(TouchPhase::moved, event->position());
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        touch(TouchPhase::ended, event->position());
}

void PhoneWindow::wheelEvent(QWheelEvent* event)
{
    const QPointF steps = QPointF{event->angleDelta()} / QWheelEvent::DefaultDeltasPerStep;
    // Qt reports 120 for a wheel step away from the user, hence the change of sign. One step
    // towards the user gives 60 points, which is 180 device pixels at a display scale of 3; finer
    // deltas give fractions of that.
    const QPointF scroll = -steps * pointsPerWheelStep * phone_.platform.info.displayScale;
    time_.enter([&] { phone_.surface.wheel(toDevice(event->position()), scroll.x(), scroll.y()); });
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats while text is typed, so Backspace goes on deleting. Keys that go to
    // pressKey() lose their repeats, and the surface sees a single press.
    if (phone_.surface.takesText() && keyName(*event) != "back")
        time_.enter([&] { typeKey(*event); });
    else if (!event->isAutoRepeat())
        time_.enter([&] { pressKey(*event, KeyPhase::down); });
}

void PhoneWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Releases follow the same division as presses: a key that types has none to report, but back
    // does even while text is taken.
    if (!event->isAutoRepeat() && (!phone_.surface.takesText() || keyName(*event) == "back"))
        time_.enter([&] { pressKey(*event, KeyPhase::up); });
}

QRect PhoneWindow::glass() const
{
    // A window of 500 x 920 holds a device of 1080 x 2400 as 414 x 920, with a margin of 43 on the
    // left and on the right.
    const QSize fitted = deviceSize_.scaled(size(), Qt::KeepAspectRatio).toSize();
    return {{(width() - fitted.width()) / 2, (height() - fitted.height()) / 2}, fitted};
}

Point PhoneWindow::toDevice(QPointF inWindow) const
{
    const QRectF area = glass();
    // With that glass, x = 250 lies half way across and becomes 540. Positions in the margins are
    // held at the nearest edge.
    return {std::clamp((inWindow.x() - area.left()) / area.width(), 0.0, 1.0) * deviceSize_.width(),
            std::clamp((inWindow.y() - area.top()) / area.height(), 0.0, 1.0) * deviceSize_.height()};
}

void PhoneWindow::touch(TouchPhase phase, QPointF inWindow)
{
    // Remembered so that setSuspended() can cancel the touch at the place where the finger last
    // was.
    finger_ = inWindow;
    time_.enter([&] { phone_.surface.touch(phase, toDevice(inWindow)); });
}

void PhoneWindow::pressKey(const QKeyEvent& event, KeyPhase phase)
{
    const std::string name = keyName(event);
    if (name.empty())
        return;
    const bool isConsumed = phone_.surface.key({name, phase});
    if (name != "back")
        return;
    // Back quits the app only if the surface consumed neither the press nor the release. The flag
    // is cleared by the release, so a release whose press this window did not see does not quit.
    if (phase == KeyPhase::down)
        isBackUnconsumed_ = !isConsumed;
    else if (std::exchange(isBackUnconsumed_, false) && !isConsumed)
        phone_.system.quit();
}

void PhoneWindow::typeKey(const QKeyEvent& event)
{
    Surface& surface = phone_.surface;
    QClipboard& clipboard = *QGuiApplication::clipboard();

    // The shortcuts are tested before editKey() because some consist of editing keys: Shift+Delete
    // can mean cut and would otherwise delete forwards.
    if (event.matches(QKeySequence::Paste)) {
        surface.insertText(clipboard.text().toStdString());
    } else if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
        const std::string selection = surface.selectedText();
        // Without a selection the clipboard keeps its content. A cut must stop here too, since its
        // backspace would remove the character before the cursor.
        if (selection.empty())
            return;
        clipboard.setText(QString::fromStdString(selection));
        if (event.matches(QKeySequence::Cut))
            surface.edit(EditKey::backspace);
    } else if (const auto key = editKey(event)) {
        surface.edit(*key);
    } else if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control) {
        // The check for control characters keeps a shortcut such as Ctrl+B from being typed as
        // text.
        surface.insertText(event.text().toStdString());
    }
}

void PhoneWindow::setSuspended(bool isSuspended)
{
    // Changes between states that are not minimised, such as normal and maximised, come here too
    // and must not announce a second resume.
    if (isSuspended == isSuspended_)
        return;
    // The release of a held button may not arrive once the window is minimised, so the touch is
    // cancelled first, before the app hears of the change.
    touch(TouchPhase::cancelled, finger_);
    time_.enter([&] {
        isSuspended_ = isSuspended;
        phone_.announce(isSuspended ? ApplicationEvent::suspend : ApplicationEvent::resume);
    });
}

} // namespace platform
