/*
 * Lays out the address form in one column and carries what is typed there to the scene. Each input
 * is paired in `fields_` with the address member that it edits, so that one loop can hand over the
 * whole form. Editing, submitting, touching the ground and saving all go through updateModel(),
 * which passes the texts on and then has the scene set the button's status. The select sheet and
 * the postcode popup get their actions from the caller as callbacks.
 */
#include "app/scenes/my_location/my_location_view.h"

#include "app/scenes/my_location/my_location.h"
#include "platform/display/text.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/input.h"
#include "ui_framework/ui/input_popup.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/select.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double margin = 16;
constexpr double spacing = 6;
constexpr double topGap = 12; // An input's caption rises above it.
// The lifts are distances from the resting place: focus on the phone input moves the column from
// barsHeight() + px(12) to barsHeight() + px(12) - px(110).
constexpr double numbersLift = 90;
constexpr double phoneLift = 110;
constexpr double noteLift = 130;
constexpr auto slideTime = 250ms;

constexpr double policyZoneWidth = 120;

constexpr double buttonHeight = 44;
constexpr double buttonLabelSize = 15;
constexpr double linkSize = 14;

} // namespace

// addForm() runs in the initializer list, before `fields_` and the row and button references are
// constructed, so it must not use them itself; its touch handler does so only later. The three
// calls in the body set the order of the rows from top to bottom.
MyLocationView::MyLocationView(MyLocationScene& scene, const DeliveryAddress& form, bool showsAllFields)
    // The bars are opaque, since the form slides under them.
    : Page(scene, {.color = white,
                   .statusbar = {.color = white},
                   .navbar = {{.title = "GDZIE JESTEŚ?", .fillColor = white, .titleAlign = Align::center}},
                   .loader = {.locksInput = true}}),
      scene_(scene),
      formWidth_(screenWidth - 2 * px(margin)),
      column_(addForm())
{
    addInputs(form, showsAllFields);
    addConsents(form);
    addButtons();
}

StackPanel& MyLocationView::addForm()
{
    // Added before the column so that it lies behind it and gets the touches that no input or
    // button takes.
    Rect& ground = content.add<Rect>({.x = screenWidth / 2,
                                      .y = screenHeight / 2,
                                      .width = screenWidth,
                                      .height = screenHeight,
                                      .fill = transparent});
    ground.onTouch([this](const TouchEvent& event) {
        if (performs(event.phase)) {
            removeFocus();
            updateModel();
        }
        return true;
    });
    StackPanel& column = addColumn(spacing);
    column.setY(barsHeight() + px(topGap));
    return column;
}

void MyLocationView::addInputs(const DeliveryAddress& form, bool showsAllFields)
{
    const auto addLine = [&](const FieldLook& look) { column_.insert(addInput(column_, form, look, formWidth_)); };
    addLine({&DeliveryAddress::city, "Miasto"});
    addLine({&DeliveryAddress::street, "Ulica"});

    auto& numbers = column_.add<Group>();
    // The two halves leave one margin between them. With px(16) = 16 and a form 288 wide, each is
    // (288 - 16) / 2 = 136 wide and sits (288 - 136) / 2 = 76 off the centre, which leaves 8 on
    // either side of it.
    const double half = (formWidth_ - px(margin)) / 2;
    const double offset = (formWidth_ - half) / 2;
    addInput(numbers, form, {&DeliveryAddress::building_number, "Nr budynku", numbersLift}, half).setX(-offset);
    addInput(numbers, form, {&DeliveryAddress::flat_number, "Nr mieszkania", numbersLift}, half).setX(offset);
    column_.insert(numbers);

    // Without these two lines `fields_` has no entry for the phone number and the notes, so
    // updateModel() hands over nothing for them.
    if (showsAllFields) {
        addLine({&DeliveryAddress::phone_number, "tel.", phoneLift, InputType::number});
        addLine({&DeliveryAddress::notes, "kod do domofonu / notatka dla kuriera.", noteLift});
    }
}

Input& MyLocationView::addInput(Group& parent, const DeliveryAddress& form, const FieldLook& look, double width)
{
    // Taken before the push_back below, so it is this input's own index in `fields_`. The order of
    // the addInput() calls is thus also the order in which submitting moves the focus: the
    // building number at 2 leads to the flat number at 3.
    const std::size_t position = fields_.size();
    // The callbacks outlive `look`, which is a temporary of the caller, so the lift is copied into
    // the lambda.
    Input& input = ui.newInput(parent, {.look = Look::android,
                                        .config = {.width = width,
                                                   .inputType = look.type,
                                                   .edittingCallback = [this] { updateModel(); },
                                                   .submittedCalllback = [this, position] { focusAfter(position); },
                                                   .setFocusCalllback = [this, lift = look.lift] { slideUp(lift); },
                                                   .removeFocusCalllback = [this] { slideUp(0); }},
                                        .placeholder = {.text = look.caption}});
    input.setText(form.*look.field);
    fields_.push_back({look.field, &input});
    return input;
}

// A row reference stays empty when the form already has that consent.
void MyLocationView::addConsents(const DeliveryAddress& form)
{
    if (form.agreement_is_on == false) {
        agreementRow_ = addConsent(
            "* akceptuje regulamin i politykę prywatności", [this] { scene_.acceptAgreementTouched(); },
            [this] { scene_.agreementTouched(); });
    }
    if (form.marketing_agreement_is_on == false) {
        marketingRow_ = addConsent("chcę dostawać informacje o nowych lokalach i promocjach",
                                   [this] { scene_.acceptMarketingAgreementTouched(); });
    }
}

// Rows start switched off, which fits because addConsents() makes one only for a consent that the
// form lacks. An empty `read` leaves the row without an action for its text.
SettingsRow& MyLocationView::addConsent(std::string words, std::function<void()> toggle, std::function<void()> read)
{
    return column_.insert(column_.add<SettingsRow>(ui, {.title = std::move(words),
                                                        .isOn = false,
                                                        .onTouch = [this] { removeFocus(); },
                                                        .onSwitch = std::move(toggle),
                                                        .onText = std::move(read),
                                                        .textZone = px(policyZoneWidth)}));
}

void MyLocationView::addButtons()
{
    // The texts go to the scene before save(), so that it works with what the inputs hold at that
    // moment.
    const auto save = [this] {
        removeFocus();
        updateModel();
        scene_.save();
    };
    saveButton_ = column_.insert(
        ui.newButton(column_,
                     {.look = Look::android,
                      .config = {.style = ButtonStyle::raisedFill,
                                 .width = formWidth_,
                                 .height = px(buttonHeight),
                                 .color = ui.colors.accent,
                                 .touchCallback = save},
                      .label = {.text = text("btn_save"), .font = ui.fonts.bold, .fontSize = px(buttonLabelSize)}}),
        {.spacing = px(margin)});

    column_.insert(
        column_.add<Text>(
            {.text = "LUB", .font = ui.fonts.semi_bold, .fontSize = px(linkSize), .color = ui.colors.grayDarkExtra}),
        {.spacing = px(margin)});
    addLink("wybierz miasto", [this] { scene_.selectCity(); });
}

// The constructor has filled the column by now, so the link lands below the others. Each call
// appends another one.
void MyLocationView::showHistoryButton()
{
    addLink("historia twoich adresów", [this] { scene_.selectFromHistory(); });
}

void MyLocationView::addLink(std::string label, std::function<void()> onTouch)
{
    column_.insert(ui.newButton(
        column_,
        {.config = {.style = ButtonStyle::flat, .touchCallback = std::move(onTouch)},
         .label = {
             .text = std::move(label), .font = ui.fonts.bold, .fontSize = px(linkSize), .color = ui.colors.accent}}));
}

// On the last input there is no next one, so the focus is dropped: with four inputs, position 3
// gives 3 + 1 < 4, which is false. The texts are handed over in both cases.
void MyLocationView::focusAfter(std::size_t position)
{
    if (position + 1 < fields_.size())
        fields_[position + 1].input->setFocus();
    else
        removeFocus();
    updateModel();
}

// The target is counted from the resting place that addForm() sets, not from where the column is
// now, so repeated calls do not add up and a lift of 0 brings the form back. The two formulas must
// stay the same.
void MyLocationView::slideUp(double lift)
{
    column_.animate({.y = barsHeight() + px(topGap) - px(lift), .time = slideTime});
}

void MyLocationView::updateModel()
{
    for (const auto& [field, input] : fields_)
        scene_.updateModel(field, input->getText());
    // Asked for once, after the loop, when the scene has been given the text of every input.
    scene_.setButtonStatus();
}

void MyLocationView::removeFocus()
{
    for (const Field& field : fields_) {
        if (field.input->isFocused())
            field.input->removeFocus();
    }
}

void MyLocationView::enableButton()
{
    saveButton_->isActive(true);
}

void MyLocationView::disableButton()
{
    saveButton_->isActive(false);
}

// Needs the row from addConsents(), so it may be called only when the form came without this
// consent.
void MyLocationView::setAgreementState(bool isOn)
{
    agreementRow_->setOn(isOn);
}

// Has the same precondition as setAgreementState(), for the marketing consent.
void MyLocationView::setMarketingAgreementState(bool isOn)
{
    marketingRow_->setOn(isOn);
}

// The rows are built from `choices` first, and only then is the list moved into the callback,
// which needs the actions after this method has returned.
void MyLocationView::offer(std::string title, std::vector<Choice> choices)
{
    SelectOptions sheet{.title = {.text = std::move(title)}};
    for (const Choice& choice : choices) {
        SelectItem& item = sheet.items.emplace_back(SelectItem{.title = choice.title});
        if (!choice.description.empty())
            item.description = choice.description;
    }
    // The sheet counts its rows from 1, so index 1 runs choices[0]. at() throws for an index
    // outside the list, and each choice needs an `onChosen`, since it is called without a check.
    sheet.callback = [choices = std::move(choices)](const SelectChoice& chosen) {
        choices.at(static_cast<std::size_t>(chosen.index - 1)).onChosen();
    };
    ui.select.create(screen.untilLeft, std::move(sheet));
}

// The popup has a single input, so the first value is the postcode. Cancelling has no callback
// here; `onAnswer` runs only on confirmation.
void MyLocationView::askForPostcode(const std::string& postcode, std::function<void(const std::string&)> onAnswer)
{
    const auto confirm = [onAnswer = std::move(onAnswer)](const InputPopupValues& values) {
        onAnswer(values.front().text);
    };
    ui.inputPopup.create(
        screen.untilLeft,
        {.title = {.text = "Podaj kod pocztowy"},
         .input = {{.placeholder = {.text = "kod pocztowy xx-xxx"}, .text = postcode, .isRequired = true}},
         .cancel = {.text = "Anuluj"},
         .confirm = {.text = "Zapisz", .touchCallback = confirm}});
}

} // namespace fuvo
