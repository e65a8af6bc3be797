/*
 * Builds the login form and moves it while the customer types. A field that gains focus raises the
 * column, and finishEditing() brings it back and drops the focus. Submitting the e-mail leads to
 * the password, but submitting the password just ends the editing; the button is what logs in.
 */
#include "app/scenes/login/login_view.h"

#include "app/scenes/login/login.h"

namespace fuvo {

namespace {

constexpr double tallScreen = 700;
constexpr double raisedTop = -40;
constexpr auto slideTime = 250ms;

} // namespace

LoginView::LoginView(LoginScene& scene)
    // The bars are opaque, since the logo slides under them.
    : FormPage(scene, {.statusbar = {.color = scene.config.app.home.background_color},
                       .navbar = {{.fillColor = scene.config.app.home.background_color}}})
{
    const auto raise = [this] { slideTo(px(raisedTop)); };
    email_.setBeganCallback(raise);
    password_.setBeganCallback(raise);
    email_.setSubmittedCallback([this] { password_.setFocus(); });
    password_.setSubmittedCallback([this] { finishEditing(); });

    addFilledButton("Zaloguj się", [this, &scene] {
        finishEditing();
        scene.login(email_.getText(), password_.getText());
    });
    addFlatButton("Nie pamiętasz hasła?", [this, &scene] { scene.passwordReset(email_.getText()); });
}

void LoginView::slideTo(double top)
{
    // This guards both directions: a screen of px(700) or taller never raised the form, so it has
    // nothing to bring back.
    if (screenHeight < px(tallScreen))
        column.animate({.y = top, .time = slideTime});
}

void LoginView::finishEditing()
{
    slideTo(barsHeight());
    email_.removeFocus();
    password_.removeFocus();
}

} // namespace fuvo
