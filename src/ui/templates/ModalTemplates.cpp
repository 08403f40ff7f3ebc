/*
 * Builds the five modal dialogs as object trees in code and registers each builder under its
 * resource path. A builder adds its popup component to the root, and ModalFrame then creates the
 * background, header, message and button row and stores them in the popup's fields. The variants
 * add their own controls to the returned window, in the band between the message and the buttons.
 * No click handlers are attached here; the popup classes get at the controls through the fields
 * filled in here.
 */
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/modal/AmountModalPopup.hpp"
#include "ui/modal/GoodsModalPopup.hpp"
#include "ui/modal/InputNameModalPopup.hpp"
#include "ui/templates/TemplateKit.hpp"
#include "ui/templates/UITemplates.hpp"

namespace Zelk::Common::UI::Templates {

namespace {

constexpr float kWindowW = 760;
// Positions are measured from the window's centre, so y runs from -220 to 220 and the header's top
// edge meets the window's.
constexpr float kWindowH = 440;
constexpr float kHeaderY = 184;  // the header spans y 148..220 of the window
// The row is 88 high and so covers y -204..-116; whatever a variant adds has to end above -116.
constexpr float kButtonsY = -160;

// The parts every dialog shares; returns the window the variants add to.
engine::GameObject& ModalFrame(engine::GameObject& root, Zelk::ModalPopup& popup, float contentsTop, float contentsBottom) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    // The zero position and size are placeholders that Stretch replaces. The background is created
    // before the window so that it lies beneath it.
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    // Without a transition the full-screen dim keeps its colour when it is hovered or pressed.
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;

    auto& window = Panel(root, "window", 0, 0, kWindowW, kWindowH, kPanel).gameObject();
    auto& header = Panel(window, "modalHeaderObj", 0, kHeaderY, kWindowW, ModalPopup::kHeaderHeight, kHeader);
    popup.modalHeaderObj = &header.gameObject();
    // The dark copy sits 2 units right of and below the light title and is created first, so it
    // reads as a drop shadow. Code that changes the title has to change both labels, or the shadow
    // shows other words.
    popup.modalTitleTextSub = &TermLabel(header.gameObject(), "modalTitleTextSub", "UI/common_notice", 2, -2, kWindowW - 40,
                                         ModalPopup::kHeaderHeight, 34, engine::Color(0, 0, 0, 0.6f));
    popup.modalTitleText = &TermLabel(header.gameObject(), "modalTitleText", "UI/common_notice", 0, 0, kWindowW - 40,
                                      ModalPopup::kHeaderHeight, 34, kTextLight);
    // The two bounds are the message's upper and lower edge in window coordinates, with
    // contentsTop the larger. For example, 148 and -110 give a label 258 high centred on y 19,
    // while 148 and 60 give one 88 high centred on y 104.
    popup.contentsfieldText = &TermLabel(window, "contentsfieldText", "UI/common_notice", 0,
                                         (contentsTop + contentsBottom) / 2, kWindowW - 60, contentsTop - contentsBottom,
                                         30, kTextLight);

    auto& buttons = Element(window, "buttons", 0, kButtonsY, kWindowW - 60, 88);
    auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 40;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // With expansion off, the two 260-wide buttons and the 40 gap stay together as a 560-wide
    // group in the middle of the 700-wide row.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    // Both buttons are created at 0, 0 because the layout group decides where they go.
    auto& cancel = MakeButton<Zelk::ExtendedButton>(buttons, "cancelBtn", 0, 0, 260, 80, kCancel);
    popup.cancelBtn = &cancel;
    popup.cancelText = &TermLabel(cancel.gameObject(), "cancelText", "UI/common_cancel", 0, 0, 260, 80, 30, kTextLight);
    auto& confirm = MakeButton<Zelk::ExtendedButton>(buttons, "confirmBtn", 0, 0, 260, 80, kConfirm);
    popup.confirmBtn = &confirm;
    popup.confirmText = &TermLabel(confirm.gameObject(), "confirmText", "UI/common_confirm", 0, 0, 260, 80, 30, kTextLight);
    return window;
}

// An input field of width `w` at (x, y); its text and placeholder keep 15 units inside its box.
engine::InputField& Field(engine::GameObject& parent, const std::string& name, float x, float y, float w,
                          const std::string& placeholderName, const std::string& placeholderTerm) {
    auto& image = Panel(parent, name, x, y, w, 72, kField);
    auto& field = image.gameObject().AddComponent<engine::InputField>();
    field.targetGraphic = &image;
    field.textComponent = &Label(image.gameObject(), "Text", 0, 0, w - 30, 64, 30, kTextDark, engine::TextAnchor::MiddleLeft);
    auto& placeholder = TermLabel(image.gameObject(), placeholderName, placeholderTerm, 0, 0, w - 30, 64, 30,
                                  engine::Color(0.45f, 0.45f, 0.5f, 1), engine::TextAnchor::MiddleLeft);
    // TermLabel returns the LocalizedText, but the field wants the Text that sits on the same
    // object.
    field.placeholder = placeholder.gameObject().GetComponent<engine::Text>();
    return field;
}

void BuildModal(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::ModalPopup>();
    // With no controls of its own, this dialog lets the message run down to y -110, 6 units above
    // the button row.
    ModalFrame(root, popup, 148, -110);
}

template <class P>
engine::GameObject& BuildInputParts(engine::GameObject& root, P& popup) {
    // P must derive from ModalPopup and have the input and retry fields assigned below, which lets
    // both input dialogs share this layout. The message stops at y 60, clear of the input field at
    // -36..36.
    auto& window = ModalFrame(root, popup, 148, 60);
    // The field leaves room on its right for the resend button.
    popup.inputField = &Field(window, "inputField", -40, 0, 500, "inputDefaultFieldText", "Message/registration_set_name");
    // Goes from the placeholder's Text back to the LocalizedText beside it, so the popup can
    // change the term. The template keyword is required because the expression depends on P.
    popup.inputDefaultFieldText = popup.inputField->placeholder->gameObject().template GetComponent<engine::LocalizedText>();
    // The field covers x -290..210 and this button 260..360, which leaves 20 units to the window's
    // edge at 380.
    auto& retry = MakeButton<Zelk::ExtendedButton>(window, "retryBtn", 310, 0, 100, 72, kCancel);
    popup.retryBtn = &retry;
    popup.retryText =
        TermLabel(retry.gameObject(), "retryText", "UI/common_resend", 0, 0, 100, 72, 24, kTextLight).gameObject().template GetComponent<engine::Text>();
    return window;
}

void BuildInputModal(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::InputModalPopup>();
    BuildInputParts(root, popup);
}

void BuildInputNameModal(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::InputNameModalPopup>();
    auto& window = BuildInputParts(root, popup);
    // Covers y -86..-42, between the bottom of the input field (-36) and the top of the button row
    // (-116).
    popup.errorText = &TermLabel(window, "errorText", "Message/registration_error_already", 0, -64, kWindowW - 60, 44, 26,
                                 kError);
}

void BuildGoodsModal(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::GoodsModalPopup>();
    auto& window = ModalFrame(root, popup, 148, 40);
    // Captions and values form two columns centred on x -170 and 170, in rows at y -34..14 and
    // -90..-42. The captions have fixed terms and need no field; the value labels get no text
    // here.
    TermLabel(window, "amountGoodsCaption", "UI/cashshop_paw_credit", -170, -10, 300, 48, 28, kTextLight);
    popup.amountGoodsText = &Label(window, "amountGoodsText", 170, -10, 300, 48, 30, kTextLight);
    TermLabel(window, "costGoodsCaption", "UI/cashshop_price", -170, -66, 300, 48, 28, kTextLight);
    popup.costGoodsText = &Label(window, "costGoodsText", 170, -66, 300, 48, 30, kTextLight);
}

void BuildAmountModal(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::AmountModalPopup>();
    auto& window = ModalFrame(root, popup, 148, 60);
    auto& field = Field(window, "itemAmountText", 0, 0, 560, "amountPlaceholder", "UI/common_amount");
    // Narrows the box to x -120..120, which leaves 36 units between it and the step buttons, whose
    // inner edges are at -156 and 156.
    field.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = engine::Vector2(240, 72);
    field.textComponent->alignment = engine::TextAnchor::MiddleCenter;
    popup.itemAmountText = &field;
    auto& minus = MakeButton(window, "amountReduceBtn", -200, 0, 88, 72, kCancel);
    // The signs are plain text rather than terms, so they don't depend on the language.
    Label(minus.gameObject(), "minusText", 0, 0, 88, 72, 40, kTextLight).SetText("-");
    popup.amountReduceBtn = &minus;
    auto& plus = MakeButton(window, "amountIncreaseBtn", 200, 0, 88, 72, kCancel);
    Label(plus.gameObject(), "plusText", 0, 0, 88, 72, 40, kTextLight).SetText("+");
    popup.amountIncreaseBtn = &plus;
}

}  // namespace

void RegisterModalTemplates() {
    // These paths are repeated in UITemplatePaths in SystemTemplates.cpp, so a path added or
    // renamed here has to change there too.
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/ModalPopup", BuildModal);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/InputModalPopup", BuildInputModal);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/InputNameModalPopup", BuildInputNameModal);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/GoodsModalPopup", BuildGoodsModal);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/AmountModalPopup", BuildAmountModal);
}

}  // namespace Zelk::Common::UI::Templates
