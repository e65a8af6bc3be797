#pragma once

#include <QRasterWindow>

#include "platform/display/input.h"

namespace platform {

class RealTime;
struct DesktopPhone;

/// The phone's screen, scaled to fit a window. The mouse is the finger, Escape is the back key, and minimising
/// suspends the app.
class PhoneWindow final : public QRasterWindow {
public:
    PhoneWindow(DesktopPhone& phone, RealTime& time);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    /// Where the phone's screen lies in the window.
    [[nodiscard]] QRect glass() const;
    [[nodiscard]] Point toDevice(QPointF inWindow) const;

    void touch(TouchPhase phase, QPointF inWindow);
    void pressKey(const QKeyEvent& event, KeyPhase phase);
    void typeKey(const QKeyEvent& event);
    void setSuspended(bool isSuspended);

    DesktopPhone& phone_;
    RealTime& time_;
    QSizeF deviceSize_;
    QPointF finger_;
    bool isSuspended_ = false;
    bool takesText_ = false;
    bool isBackUnconsumed_ = false;
    Lifetime lifetime_;
};

} // namespace platform
