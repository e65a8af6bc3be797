#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/screen/detail_page.h"
#include "app/services/product_options.h"

namespace fuvo {

class ProductFragment;

/// The product's page. Size and option rows read the controller's choice whenever they are drawn or refreshed.
class ProductView : public DetailPage {
public:
    explicit ProductView(ProductFragment& fragment);

    void addProduct(const Product& product);
    void addSizes(const std::vector<ProductModifier>& sizes);
    void addOptionGroups(const OptionGroups& groups);
    void addCategory(const std::string& name, platform::Color color);
    void addTextRow(const std::string& text);
    /// A blank row as high as the button and its margin.
    void addButtonSpace();
    void removeAllItems() { list.removeAllItems(); }

    void highLightModifier();
    void highLightOptions(const OptionGroup& group);
    void updateOptionsPrice();

    [[nodiscard]] static std::string addLabel(double amount);
    void showAddToBasketButtion(double amount);
    void setBasketButtonInactive(std::string label);

    /// Moves the upper half of the picture out of view.
    void scroll();
    void scrollTo(const OptionGroup& group);

    void fadeOut(std::function<void()> onDone);

private:
    void refresh(const std::vector<ui_framework::ScrollItem*>& items);
    void showButton(std::string label, bool isActive);

    ProductFragment& fragment_;
};

} // namespace fuvo
