#pragma once

#include "app/scenes/order/order_state.h"
#include "app/scenes/order/order_thread.h"
#include "app/screen/page.h"
#include "app/ui/icon_row.h"

namespace fuvo {

/// Rows follow each other in the order in which they are added, and the floating buttons from right to left.
class OrderView : public Page {
public:
    using Action = std::function<void()>;

    OrderView(Screen& scene, const OrderHeadline& headline, std::string pickupCode);

    void addImageRow(IconRow::Image image, std::string title, std::string description, Action onTap = {});
    void addStatus(std::string title, std::string description);
    void addCategory(std::string title) { addTitleRow(list_, std::move(title)); }
    void addDay(std::string date, bool isAhead);
    void addSum(std::string line);
    void addSpace(int count);
    void addProduct(const OrderProduct& line);
    void addOrderAgain(Action onTap);
    /// Scrolls to the last unseen message a moment later.
    void addThread(const std::vector<ThreadEntry>& thread);
    void updateScrollSize();

    void showOptionsButton(Action onTouch);
    void showMessageButton(Action onTouch);
    void showHelpButton(Action onTouch);

private:
    void fitTitle();
    void addCodeButton();
    void addStateLine(platform::Color color);
    void expandTouched();
    /// Adds a row as high as what `draw` puts into it, plus `padding` in design units.
    void addFittedRow(std::function<void(platform::Group&)> draw, double padding, Action onTap = {});
    void addMessage(const ThreadEntry& entry);
    void scrollToTopOf(int row);
    void addRoundButton(const std::string& glyph, Action onTouch);

    std::string pickupCode_;
    ui_framework::ScrollView& list_;
    ui_framework::StackPanel& buttons_;
};

} // namespace fuvo
