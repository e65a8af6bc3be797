#pragma once

#include <optional>

#include <QTimer>
#include <QWebEngineView>

#include "platform/display/editing.h"
#include "platform/display/input.h"

namespace platform {

/// A web page that is worked like one on a phone and reports its addresses, pictures and texts. Sizes and positions
/// are device pixels.
class OffscreenPage final : private QObject {
public:
    explicit OffscreenPage(QIODevice& reports);

    void load(const QString& url);
    void resize(QSizeF size);
    void touch(TouchPhase phase, QPointF point);
    void wheel(QPointF point, QPointF amounts);
    void insertText(const QString& text);
    void edit(EditKey key);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void sendToPage(QEvent&& event);
    void click(QPointF point);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void reportPicture();
    void reportTexts();

    QIODevice& reports_;
    QWebEngineView view_;
    double scale_;
    QTimer pictureTimer_;
    QTimer textsTimer_;
    bool isTakingPicture_ = false;
    QPointF touchStart_;
    std::optional<QPointF> dragPoint_;
};

} // namespace platform
