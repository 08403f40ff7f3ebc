/*
 * Places a tooltip at its anchor, shifts it sideways to fit the canvas and owns a transparent
 * full-screen button that closes it. Awake makes that button under the controller's popup root,
 * outside the tooltip's own tree, so closeObj keeps track of it for OnDestroy and OnClickClose to
 * remove.
 */
#include "ui/base/TooltipBase.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk::Common::UI {

using Zelk::Common::Controller::UIController;

void TooltipBase::Awake() {
    auto* controller = UIController::Instance();
    engine::GameObject* root = controller != nullptr ? controller->PopupRoot() : nullptr;
    auto& catcher = engine::GameObject::Create("Close", root);
    auto& rect = catcher.AddComponent<engine::RectTransform>();
    const auto screen = engine::Canvas::ScreenSize();
    float scale = 1;
    if (auto* canvas = rect.NearestCanvas()) scale = canvas->ScaleFactor();
    // Screen pixels become canvas units: 1920 pixels at a scale factor of 2 need a width of 960.
    rect.sizeDelta = engine::ui::V2(screen.x / scale, screen.y / scale);
    rect.anchoredPosition = engine::ui::V2(0, 0);
    auto& image = catcher.AddComponent<engine::Image>();
    image.color = engine::ui::MakeColor(0, 0, 0, 0);
    auto& button = catcher.AddComponent<engine::Button>();
    engine::Handle<engine::GameObject> catcherHandle(&catcher);
    engine::Handle<TooltipBase> self(this);
    // Captures handles, not pointers, because the tooltip may be gone by the time of the click;
    // the catcher is then still removed.
    button.onClick.AddListener([catcherHandle, self] {
        if (auto* c = catcherHandle.Get()) engine::Destroy(*c);
        if (!self) return;
        if (auto* ui = UIController::Instance()) {
            engine::FireAndForget(ui->Close(engine::Handle<UIBase>(self.Get())), "UIController.Close");
        }
    });
    closeObj = &catcher;
}

void TooltipBase::OnDestroy() {
    // The catcher lives under the popup root, not under the tooltip.
    if (auto* c = closeObj.Get()) engine::Destroy(*c);
}

// With halfCanvas 500 and halfWidth 100, x = 450 gives 400 and x = -450 gives -400. A tooltip
// wider than the canvas is aligned to the left edge, as that test comes first.
float TooltipBase::ClampInside(float x, float halfWidth, float halfCanvas) {
    if (x - halfWidth < -halfCanvas) return halfWidth - halfCanvas;
    if (x + halfWidth > halfCanvas) return halfCanvas - halfWidth;
    return x;
}

engine::Task<void> TooltipBase::Initialize(UIDataPtr uiData) {
    {
        auto pending = UIBase::Initialize(uiData);
        co_await pending;
    }
    auto* data = dynamic_cast<TooltipData*>(UIData.get());
    if (data == nullptr) throw std::invalid_argument("a tooltip needs a TooltipData record");
    if (!data->targetTransform) throw std::invalid_argument("the tooltip's record names no anchor");
    auto& rect = rectTransform();
    rect.SetWorldPosition(data->targetTransform->WorldPosition());
    const float w = rect.sizeDelta.x / 2;
    float W = 0;
    for (auto* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<engine::Canvas>() != nullptr) {
            if (auto* canvasRect = o->GetComponent<engine::RectTransform>()) W = canvasRect->Size().x / 2;
            break;
        }
    }
    // Reads back the anchored x that results from the world position set above, so the order
    // matters; y is left as it is.
    rect.anchoredPosition = engine::ui::V2(ClampInside(rect.anchoredPosition.x, w, W), rect.anchoredPosition.y);
}

void TooltipBase::OnClickClose() {
    UIBase::OnClickClose();
    // The base call only starts the close, so the catcher is removed here without waiting for it.
    if (auto* c = closeObj.Get()) engine::Destroy(*c);
}

}  // namespace Zelk::Common::UI
