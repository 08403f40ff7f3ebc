/*
 * Builds the parts of the UI that exist outside single screens: the snackbar template and the
 * scene's canvas with its layers, controllers, toast and loading cover. RegisterUITemplates is the
 * one entry point for registration and pulls in the modal and widget templates as well.
 * BuildUIRoot creates its objects directly rather than through a registered template, and wires
 * them into the two controllers before returning. The toast and the loading cover start inactive.
 */
#include "engine/Resources.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/localization/LocalizationParams.hpp"
#include "engine/ui/Blur.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/system/Snackbar.hpp"
#include "ui/templates/TemplateKit.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace Zelk::Common::UI::Templates {

// Defined in ModalTemplates.cpp and WidgetTemplates.cpp and declared here by hand, not in
// UITemplates.hpp. The namespace and signature must match those definitions, or linking fails.
void RegisterModalTemplates();
void RegisterWidgetTemplates();

namespace {

// Creates a layer that fills the canvas. Layers created later lie over earlier ones unless a
// canvas of their own overrides the sorting.
engine::GameObject& Root(engine::GameObject& canvas, const std::string& name) {
    auto& root = engine::GameObject::Create(name, &canvas);
    Stretch(root);
    return root;
}

void BuildSnackbar(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the bottom centre, so the 40 below is the gap between the
    // screen's lower edge and the bar's, whatever the screen height.
    rect.anchorMin = engine::Vector2(0.5f, 0);
    rect.anchorMax = engine::Vector2(0.5f, 0);
    rect.pivot = engine::Vector2(0.5f, 0);
    rect.anchoredPosition = engine::Vector2(0, 40);
    rect.sizeDelta = engine::Vector2(1100, 120);
    auto& bar = root.AddComponent<Zelk::Snackbar>();
    bar.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    auto& background = root.AddComponent<engine::Image>();
    background.color = kPanel;
    // The strip covers y -60..-48, flush with the bar's bottom edge. That leaves -48..60 for the
    // text and buttons, which is why they are centred on y 6.
    auto& timerImage = Panel(root, "timerImage", 0, -54, 1100, 12, kConfirm);
    // The fill settings let the strip shorten horizontally through its fill amount, without
    // resizing its rectangle.
    timerImage.type = engine::Image::Type::Filled;
    timerImage.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.timerImage = &timerImage;
    // Covers x -520..160 and so ends 50 units before the reject button, which starts at 210.
    bar.text = &Label(root, "text", -180, 6, 680, 96, 28, kTextLight, engine::TextAnchor::MiddleLeft);
    auto& reject = MakeButton(root, "rejectButton", 300, 6, 180, 76, kCancel);
    TermLabel(reject.gameObject(), "rejectText", "UI/common_cancel", 0, 0, 180, 76, 28, kTextLight);
    bar.rejectButton = &reject;
    auto& accept = MakeButton(root, "acceptButton", 460, 6, 140, 76, kConfirm);
    TermLabel(accept.gameObject(), "acceptText", "UI/common_confirm", 0, 0, 140, 76, 28, kTextLight);
    bar.acceptButton = &accept;
}

Zelk::Common::UI::Toast& BuildToast(engine::GameObject& parent) {
    auto& panel = Panel(parent, "toast", 0, -300, 1000, 96, engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
    // Together with blocksRaycasts below, this lets presses pass through the toast to the UI under
    // it.
    panel.raycastTarget = false;
    auto& object = panel.gameObject();
    auto& toast = object.AddComponent<Zelk::Common::UI::Toast>();
    toast.rectTransform = object.GetComponent<engine::RectTransform>();
    toast.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
    toast.canvasGroup->alpha = 0;
    toast.canvasGroup->blocksRaycasts = false;
    // One label serves both kinds of message: Show takes plain text, ShowTranslation a term with
    // parameters. The localisation components therefore sit on the label's own object, and no term
    // is set here.
    auto& text = Label(object, "mainText", 0, 0, 960, 88, 30, kTextLight);
    toast.mainText = &text;
    toast.mainTextLocalize = &text.gameObject().AddComponent<engine::LocalizedText>();
    toast.paramsManager = &text.gameObject().AddComponent<engine::LocalizationParams>();
    // Deactivated last, once the fields are wired; whoever shows the toast has to activate the
    // object.
    object.SetActive(false);
    return toast;
}

Zelk::LoadingUI& BuildLoading(engine::GameObject& parent) {
    auto& cover = Panel(parent, "loadingUI", 0, 0, 0, 0, kDim);
    Stretch(cover.gameObject());
    auto& object = cover.gameObject();
    auto& loading = object.AddComponent<Zelk::LoadingUI>();
    auto& animator = object.AddComponent<engine::Animator>();
    // The trigger is declared under LoadingUI's own constant, so the animator and the code that
    // fires it agree on the name.
    animator.AddParameter(Zelk::LoadingUI::kLoadedTrigger, engine::AnimatorParameterType::Trigger);
    loading.animator = &animator;
    // The spinner opts out of raycasts; the full-screen cover behind it does not.
    Panel(object, "spinner", 0, 0, 96, 96, kConfirm).raycastTarget = false;
    TermLabel(object, "loadingText", "Message/loading_state1", 0, -110, 900, 60, 30, kTextLight);
    object.SetActive(false);
    return loading;
}

}  // namespace

std::vector<std::string> UITemplatePaths() {
    // Lists the five modal paths and the snackbar's. It has to match what is registered, except
    // for the widgets, which WidgetTemplatePaths lists.
    return {"Prefabs/UI/Popup/ModalPopup",      "Prefabs/UI/Popup/InputModalPopup",
            "Prefabs/UI/Popup/InputNameModalPopup", "Prefabs/UI/Popup/GoodsModalPopup",
            "Prefabs/UI/Popup/AmountModalPopup", Zelk::Snackbar::kPrefabPath};
}

void RegisterUITemplates() {
    RegisterModalTemplates();
    RegisterWidgetTemplates();
    engine::Resources::RegisterTemplate(Zelk::Snackbar::kPrefabPath, BuildSnackbar);
}

UIRoot BuildUIRoot(const UIRootOptions& options) {
    auto& canvasObject = engine::GameObject::Create("canvasTransform");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = engine::Vector2(options.referenceWidth, options.referenceHeight);
    // 1 means the scale follows the height alone. With the default 1920 x 1080, a 2400 x 1080
    // screen keeps scale 1 and gains width, and a 2160-high screen gets scale 2.
    canvas.matchWidthOrHeight = 1;
    // Works whether or not adding the Canvas has already given the object a rectangle.
    auto& canvasRect = canvasObject.GetOrAddComponent<engine::RectTransform>();

    auto& controller = canvasObject.AddComponent<Zelk::Common::Controller::UIController>();
    controller._minStackCount = options.minStackCount;
    controller.uiCommonDataSet = Zelk::Common::DataSet::UICommonDataSet::Load();
    controller.canvasTransform = &canvasRect;
    controller._viewRoot = &Root(canvasObject, "_viewRoot");
    // Created after the view root so that popups lie over views.
    controller._popupRoot = &Root(canvasObject, "_popupRoot");
    auto& blurRoot = Root(canvasObject, "blurOnUICanvas");
    auto& blurCanvas = blurRoot.AddComponent<engine::Canvas>();
    // Overriding the sorting lifts this layer out of sibling order: at 10 it is above views and
    // popups, and below the top root at 20. Keep that order when changing either number, or the
    // blur would cover the toast and loading cover.
    blurCanvas.overrideSorting = true;
    blurCanvas.sortingOrder = 10;
    controller.blurOnUICanvas = &blurRoot;
    auto& blur = canvasObject.AddComponent<engine::Blur>();
    blur.overlayCanvas = &blurCanvas;
    controller.blur = &blur;
    auto& top = Root(canvasObject, "_topRoot");
    auto& topCanvas = top.AddComponent<engine::Canvas>();
    topCanvas.overrideSorting = true;
    topCanvas.sortingOrder = 20;
    controller._topRoot = &top;

    auto& systemObject = Root(top, "SystemUI");
    auto& system = systemObject.AddComponent<Zelk::Common::Controller::SystemUIController>();
    system.loadingUI = &BuildLoading(systemObject);
    // Built after the loading cover, so a toast stays visible while loading is shown.
    system.toast = &BuildToast(systemObject);
    // The struct holds plain pointers into the object tree and owns nothing, so they are good only
    // while the canvas object exists.
    return UIRoot{&canvas, &controller, &system};
}

}  // namespace Zelk::Common::UI::Templates
