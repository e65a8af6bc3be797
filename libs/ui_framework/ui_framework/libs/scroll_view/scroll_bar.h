#pragma once

#include "platform/display/shape.h"

namespace ui_framework {

class Screen;

/// The thin bar at a scroll view's right edge, made for one size of view and content. It starts hidden.
class ScrollBar : public platform::Rect {
public:
    ScrollBar(platform::Placement placement, const Screen& screen, double viewHeight, double contentHeight);

    /// Follows the content's position.
    void move(double contentY);
    void moveToTop() { setY(0); }
    void moveToBottom() { setY(viewHeight_ - height()); }

    void show();
    void hide();

private:
    double viewHeight_;
    double contentHeight_;
    platform::Handle fade_;
    bool hasBegunToFade_ = false;
};

} // namespace ui_framework
