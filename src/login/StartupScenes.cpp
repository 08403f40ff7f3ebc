/*
 * Builds the splash and login screens and the terms popup in code, object by object. The engine is
 * handed the set-up functions by scene name and the popup builder by template path. Each set-up
 * first makes sure the long-lived objects exist, then builds a UI root and a full-screen layer,
 * and fills the handles its controller works with. The order of creation matters throughout: later
 * siblings are drawn over earlier ones, and the login controller stays inactive until its fields
 * are set.
 */
#include "login/StartupScenes.hpp"

#include <string>

#include "app/GameManager.hpp"
#include "app/SceneController.hpp"
#include "engine/BuildSettings.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "login/popup/PhoneVerificationUI.hpp"
#include "login/popup/TermsPopup.hpp"
#include "login/scene/FirebaseManager.hpp"
#include "login/scene/LoginScene.hpp"
#include "login/scene/SingularAppTrackingTransparency.hpp"
#include "login/scene/SplashScene.hpp"
#include "login/scene/TitleStateSequenceInfo.hpp"
#include "network/ConnectionWatch.hpp"
#include "network/SocketManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "ui/templates/TemplateKit.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk::Scene {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr engine::Color kBackdrop{0.09f, 0.11f, 0.16f, 1};
// Alpha 0 makes the login screen's full-size start button invisible while it still covers the
// screen.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kGuest{0.35f, 0.62f, 0.38f, 1};
constexpr engine::Color kGoogle{0.86f, 0.33f, 0.27f, 1};
constexpr engine::Color kFacebook{0.26f, 0.4f, 0.7f, 1};
constexpr engine::Color kApple{0.2f, 0.2f, 0.22f, 1};

// The application object and the objects that outlive the login scene: the connection and the
// meta-data tables. Made once; later scenes find them.
void EnsurePersistentObjects() {
    if (engine::FindFirstObjectOfType<Zelk::GameManager>() == nullptr) {
        auto& app = engine::GameObject::Create("GameManager");
        app.AddComponent<Zelk::GameManager>();
    }
    // The check by type keeps the connection single: when a later scene runs this, the
    // SocketManager made earlier is found and the whole block is skipped.
    if (engine::FindFirstObjectOfType<SocketManager>() == nullptr) {
        auto& network = engine::GameObject::Create("Network");
        auto& socket = network.AddComponent<SocketManager>();
        // Both build settings have defaults, so a build that sets neither gets port 0 and no debug
        // flag.
        socket.customPort = static_cast<int>(engine::BuildSettings::GetInt("customPort", 0));
        socket.IsDebug = engine::BuildSettings::GetBool("logRequests", false);
        Zelk::Network::ConnectionWatch::AttachTo(socket);
        network.AddComponent<Zelk::Common::Controller::ResourceLoader>();
        // The connection and the loader sit on one object, so this one call carries both across
        // scene loads. Without it the next set-up would find no SocketManager and make a new one.
        engine::DontDestroyOnLoad(network);
    }
}

// The screen's UI, drawn below the screens the stack opens.
engine::GameObject& ScreenLayer(const UIRoot& ui, const std::string& name) {
    auto& layer = engine::GameObject::Create(name, &ui.canvas->gameObject());
    Stretch(layer);
    // The first sibling is drawn first, so whatever else is put on the canvas covers this layer.
    layer.SetAsFirstSibling();
    // The zero size is a placeholder; Stretch then fits the backdrop to the layer. The same pair
    // of steps is used below for the start button and the popup background.
    Stretch(Panel(layer, "backdrop", 0, 0, 0, 0, kBackdrop).gameObject());
    return layer;
}

// Makes a button with a localised label of the same size on it. The label object is called name +
// "Text", so "guestButton" holds "guestButtonText".
engine::Button& TermButton(engine::GameObject& parent, const std::string& name, const std::string& term, float x, float y,
                           float w, float h, engine::Color color) {
    auto& button = MakeButton<Zelk::ExtendedButton>(parent, name, x, y, w, h, color);
    TermLabel(button.gameObject(), name + "Text", term, 0, 0, w, h, 32, kTextLight);
    return button;
}

// Builds a text field 520 by 70 at height y. The typed text and the placeholder share one 490 by
// 62 area, so both start at the same left edge and keep a margin of 30 in width and 8 in height.
engine::InputField& InputBox(engine::GameObject& parent, const std::string& name, const std::string& placeholderTerm, float y) {
    auto& image = Panel(parent, name, 0, y, 520, 70, kField);
    auto& field = image.gameObject().AddComponent<engine::InputField>();
    field.targetGraphic = &image;
    field.textComponent = &Label(image.gameObject(), "Text", 0, 0, 490, 62, 30, kTextDark, engine::TextAnchor::MiddleLeft);
    auto& placeholder = TermLabel(image.gameObject(), "Placeholder", placeholderTerm, 0, 0, 490, 62, 30,
                                  engine::Color(0.45f, 0.45f, 0.5f, 1), engine::TextAnchor::MiddleLeft);
    // TermLabel returns the localising component, while the field wants the plain Text that sits
    // on the same object.
    field.placeholder = placeholder.gameObject().GetComponent<engine::Text>();
    return field;
}

void SetUpSplashScene() {
    EnsurePersistentObjects();
    auto ui = BuildUIRoot();
    auto& layer = ScreenLayer(ui, "SplashUI");
    Label(layer, "title", 0, 60, 1200, 200, 140, kTextLight);
    // Looks the label up by the name given one line earlier; the two strings must stay equal, or
    // Find has no such child to return.
    layer.Find("title")->GetComponent<engine::Text>()->SetText("ZELK");
    TermLabel(layer, "subtitle", "UI/splash_subtitle", 0, -80, 1200, 80, 36, engine::Color(0.8f, 0.8f, 0.85f, 1));
    // The controller comes last, when the labels are already in place.
    engine::GameObject::Create("SplashScene").AddComponent<Zelk::Scene::Splash::Controller::SplashScene>();
}

// Builds the phone panel hidden, with its second step hidden inside it. One confirm button serves
// both steps: PhoneVerificationUI changes what it does once the server has taken the number.
PhoneVerificationUI& BuildPhonePanel(engine::GameObject& layer) {
    auto& panel = Panel(layer, "phoneVerificationPanel", 0, 0, 760, 460, kPanel).gameObject();
    TermLabel(panel, "phoneTitle", "UI/phone_verification_title", 0, 170, 700, 70, 34, kTextLight);
    auto& phone = panel.AddComponent<PhoneVerificationUI>();
    phone.phoneNumberInput = &InputBox(panel, "phoneNumberInput", "UI/phone_number_hint", 70);
    phone.verificationText = TermLabel(panel, "verificationText", "UI/phone_code_hint", 0, 0, 700, 50, 26, kTextLight)
                                 .gameObject()
                                 .GetComponent<engine::Text>();
    phone.verificationCodeInput = &InputBox(panel, "verificationCodeInput", "UI/phone_code_placeholder", -70);
    phone.confirmButton = &TermButton(panel, "confirmButton", "UI/common_confirm", 0, -170, 300, 80, kConfirm);
    // These two stay hidden until InputPhoneNumber gets the answer that a code is awaited.
    phone.verificationText->gameObject().SetActive(false);
    phone.verificationCodeInput->gameObject().SetActive(false);
    panel.SetActive(false);
    return phone;
}

void SetUpLoginScene() {
    EnsurePersistentObjects();
    // Puts the popup builder in place before the controller that may open popups is activated.
    RegisterStartupTemplates();
    auto ui = BuildUIRoot();
    auto& layer = ScreenLayer(ui, "LoginUI");
    // The controller's object wakes once every field is set (the buttons are bound then).
    auto& controllerObject = engine::GameObject::Create("LoginScene");
    // Set before any component is added; on an active object LoginScene could wake with its
    // handles still empty.
    controllerObject.SetActive(false);
    auto& login = controllerObject.AddComponent<Zelk::Scene::Login::Controller::LoginScene>();
    controllerObject.AddComponent<FirebaseManager>();
    controllerObject.AddComponent<Zelk::SingularAppTrackingTransparency>();

    Label(layer, "title", 0, 230, 1400, 220, 150, kTextLight).SetText("ZELK");
    login.versionText = &Label(layer, "versionText", 820, -500, 240, 50, 26, engine::Color(0.7f, 0.7f, 0.75f, 1),
                               engine::TextAnchor::MiddleRight);
    // The whole screen is the start button: a tap once the title is ready.
    auto& next = MakeButton<Zelk::ExtendedButton>(layer, "nextButton", 0, 0, 0, 0, kClear);
    Stretch(next.gameObject());
    // No visual reaction to presses, since a tint would spread over the whole screen. Controls
    // created after this button lie above it and take their own taps; one created before it would
    // be covered.
    next.transition = engine::Selectable::Transition::None;
    next.SetInteractable(false);
    login.nextButton = &next;

    // Made before the state text at the same height, so that the text is drawn over this dark
    // strip.
    auto& backdrop = Panel(layer, "stateBackGroundObj", 0, -300, 900, 90, engine::Color(0, 0, 0, 0.45f)).gameObject();
    backdrop.SetActive(false);
    login.stateBackGroundObj = &backdrop;
    auto& state = TermLabel(layer, "stateText", "UI/login_starting", 0, -300, 1200, 80, 40, kTextLight);
    // The group lets the opacity of the whole text object be changed in one place; the sequence
    // component is given it as its target.
    auto& pulse = state.gameObject().AddComponent<engine::CanvasGroup>();
    login.stateText = &state;
    auto& sequence = state.gameObject().AddComponent<Zelk::TitleStateSequenceInfo>();
    sequence.target = &pulse;
    login.stateSequence = &sequence;
    // Unlike the strip above and the buttons below, the loading icon is left active, so it shows
    // from the start.
    auto& icon = Panel(layer, "loadingIconObj", 0, -390, 60, 60, kConfirm).gameObject();
    login.loadingIconObj = &icon;

    // The buttons stand 100 apart and are 84 high, which leaves gaps of 16. Deactivating their
    // parent hides all four at once; the controller is handed the buttons, not the group.
    auto& group = Element(layer, "signInButtons", 0, -230, 600, 420);
    login.googleButton = &TermButton(group, "googleButton", "UI/login_google", 0, 150, 520, 84, kGoogle);
    login.facebookButton = &TermButton(group, "facebookButton", "UI/login_facebook", 0, 50, 520, 84, kFacebook);
    login.guestButton = &TermButton(group, "guestButton", "UI/login_guest", 0, -50, 520, 84, kGuest);
    login.appleButton = &TermButton(group, "appleButton", "UI/login_apple", 0, -150, 520, 84, kApple);
    group.SetActive(false);

    auto& logout = TermButton(layer, "logoutButton", "UI/login_logout", 760, 470, 300, 76, kCancel);
    logout.gameObject().SetActive(false);
    login.logoutButton = &logout;
    // Built last so that the panel covers the other controls of the layer when it is shown.
    login.phoneVerificationPanel = &BuildPhonePanel(layer);
    controllerObject.SetActive(true);
}

// Fills the given root with the popup's background, window and term lines, and wires their handles
// into TermsPopup, whose Start then attaches the behaviour.
void BuildTermsPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<Zelk::TermsPopup>();
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    // Created before the window, so touches inside the window do not land on it while those
    // outside do, and count as a refusal.
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;
    auto& window = Panel(root, "window", 0, 0, 900, 620, kPanel).gameObject();
    TermLabel(window, "title", "UI/terms_title", 0, 250, 840, 80, 38, kTextLight);
    const char* lines[] = {"UI/terms_service", "UI/terms_privacy"};
    for (int i = 0; i < 2; ++i) {
        auto& line = Element(window, "termsBoxes" + std::to_string(i), 0, 120 - 110.0f * static_cast<float>(i), 820, 90);
        auto& box = line.AddComponent<Zelk::TermsBox>();
        auto& accept = MakeButton<Zelk::ExtendedButton>(line, "acceptButton", -360, 0, 80, 80, kField);
        box.acceptButton = &accept;
        box.activeObject = &Panel(accept.gameObject(), "activeObject", 0, 0, 50, 50, kConfirm).gameObject();
        box.inactiveObject = &Panel(accept.gameObject(), "inactiveObject", 0, 0, 50, 50, kCancel).gameObject();
        // The marks lie on top of acceptButton. With raycasts off they let the click through to
        // the button; otherwise the mark would be hit first.
        box.activeObject->GetComponent<engine::Image>()->raycastTarget = false;
        box.inactiveObject->GetComponent<engine::Image>()->raycastTarget = false;
        TermLabel(line, "text", lines[i], 60, 0, 680, 80, 30, kTextLight, engine::TextAnchor::MiddleLeft);
        // CheckAllActive goes through this list, so a line left out of it would not be needed for
        // consent.
        popup.termsBoxes.emplace_back(&box);
    }
    auto& confirm = TermButton(window, "confirmButton", "UI/terms_agree", 0, -220, 360, 84, kConfirm);
    popup.confirmButton = &confirm;
    // The two hints share one place; CheckAllActive shows one and hides the other.
    popup.enableObject = &TermLabel(window, "enableObject", "UI/terms_all_accepted", 0, -130, 840, 50, 26, kTextLight).gameObject();
    popup.disableObject =
        &TermLabel(window, "disableObject", "UI/terms_accept_all", 0, -130, 840, 50, 26, engine::Color(1, 0.8f, 0.4f, 1)).gameObject();
}

}  // namespace

// Registers the builder under the path the popup is looked up by. SetUpLoginScene calls this on
// each run, so the same path can be registered again.
void RegisterStartupTemplates() {
    RegisterUITemplates();
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/TermsPopup", BuildTermsPopup);
}

void RegisterStartupScenes() {
    // This name must stay equal to kFirstScene, which selects the scene the client starts in.
    engine::SceneManager::Register("SplashScene", SetUpSplashScene);
    engine::SceneManager::Register("LoginScene", SetUpLoginScene);
}

}  // namespace Zelk::Scene
