#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

enum class CheckoutRowStyle {
    delivery_address,
    delivery_additional_info,
    delivery_type,
    payment_type,
    phone_number,
    user_name,
    document,
    promo_code,
    completion_type,
};

enum class DeliveryPicture { delivery, collect, sitin, room, delivery_not_available };

[[nodiscard]] DeliveryPicture pictureOf(DeliveryType type);

struct CheckoutRowParams {
    CheckoutRowStyle style = CheckoutRowStyle::delivery_address;
    std::string text = "...";
    bool highlight = false; ///< The fact is missing. The delivery type and the payment ignore it.
    bool button = false;    ///< Gives the phone, name and document rows their edit button.

    DeliveryPicture delivery_type = DeliveryPicture::delivery;
    std::size_t delivery_options = 0; ///< How many there are to choose from, like the next.
    std::size_t payment_options = 0;
    std::optional<platform::Color> text_color; ///< Of the delivery type's picture and text.

    std::optional<std::string> icon; ///< The promo code's glyph, and that of its button.
    std::optional<std::string> button_icon;
};

/// One fact of an order: an icon, a text and, where it can be changed, an edit button. It is as wide as the screen and
/// as tall as its content, and takes no touches: the list row that holds it does.
class CheckoutRow : public Component {
public:
    using Options = CheckoutRowParams;

    CheckoutRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] platform::Text& title() const { return *title_; }
    void setTitle(std::string text) { title_->setText(std::move(text)); }
    void highlight(bool isOn);

private:
    void drawIcon(const Options& options);
    void drawEditButton(std::string glyph);

    platform::Ref<platform::Text> title_;
};

} // namespace fuvo
