/*
 * Runs a screen's opening and closing as chains of awaited hooks and tweens, with default hooks
 * that switch its input on and off. OnCreate hides the screen and blocks input, Open shows it, and
 * OnEndOpen allows input once the tween is over. Close requests go to the controller, which takes
 * the screen off its stack and then calls Close here to play the close sequence.
 */
#include "ui/base/UIBase.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/GameObject.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Common::UI {

using Zelk::Common::Controller::UIController;
using Zelk::Common::Extension::UIExtension;

namespace {
UIController& Controller() {
    auto* controller = UIController::Instance();
    if (controller == nullptr) throw std::runtime_error("no UIController in the scene");
    return *controller;
}
}  // namespace

// The record's type decides; before Initialize there is no record, and the answer is false.
bool UIBase::IsPopup() const {
    return UIData != nullptr && dynamic_cast<const Zelk::Common::Data::PopupData*>(UIData.get()) != nullptr;
}

bool UIBase::IsReusable() const { return UIData != nullptr && UIData->IsReusable; }

void UIBase::SetInteractable(bool value) { canvasGroup().interactable = value; }

engine::Task<void> UIBase::CloseCurrent(bool eraseReference) {
    if (eraseReference) {
        // UIList returns the controller's own list by reference, so this removes the real entry;
        // no stack change is announced.
        auto& list = Controller().UIList();
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& h) { return h.Get() == this; }),
                   list.end());
    }
    {
        auto pending = UIExtension::SafeTask([this] { return OnBeginClose(); });
        co_await pending;
    }
    {
        auto pending = CreateCloseAnimation(Controller().GetUIAnimationInfos(*this));
        co_await pending;
    }
    {
        auto pending = UIExtension::SafeTask([this] { return OnEndClose(); });
        co_await pending;
    }
    // Comes last because the hooks and the tween still need the object; a reusable screen is left
    // alive for the controller's pool.
    if (!IsReusable()) engine::Destroy(gameObject());
}

// An answer of false makes the controller's close sequence stop with the screen still open.
engine::Task<bool> UIBase::ShouldCloseUI() {
    if (UIData == nullptr) throw std::logic_error("the screen has no record");
    co_return !UIData->DisableEscapeKey;
}

engine::Task<void> UIBase::OnCreate() {
    gameObject().SetActive(true);
    // Stays invisible through Initialize and the controller's waits, until Open sets the opacity
    // to 1.
    canvasGroup().alpha = 0;
    SetInteractable(false);
    co_return;
}

engine::Task<void> UIBase::Initialize(UIDataPtr uiData) {
    UIData = std::move(uiData);
    co_return;
}

engine::Task<void> UIBase::OnBeginOpen() { co_return; }

engine::Task<void> UIBase::OnEndOpen() {
    SetInteractable(true);
    co_return;
}

engine::Task<void> UIBase::OnBeginClose() {
    if (onBeginClose) onBeginClose();
    SetInteractable(false);
    co_return;
}

engine::Task<void> UIBase::OnEndClose() { co_return; }

engine::Task<void> UIBase::OnBeginOverlap() {
    SetInteractable(false);
    co_return;
}

engine::Task<void> UIBase::OnEndOverlap() { co_return; }
engine::Task<void> UIBase::OnBeginReturn() { co_return; }

engine::Task<void> UIBase::OnEndReturn() {
    // A marked screen closes itself once the one above it has gone, and its input is not switched
    // on again.
    if (closeWhenReturn) {
        OnClickClose();
    } else {
        SetInteractable(true);
    }
    co_return;
}

void UIBase::OnClickClose() {
    engine::FireAndForget(Controller().Close(engine::Handle<UIBase>(this)), "UIController.Close");
}

engine::Task<void> UIBase::Open() {
    // Must precede the open tween, which sets the opacity back to 0 for a fade.
    canvasGroup().alpha = 1;
    {
        auto pending = UIExtension::SafeTask([this] { return OnBeginOpen(); });
        co_await pending;
    }
    {
        auto pending = CreateOpenAnimation(Controller().GetUIAnimationInfos(*this));
        co_await pending;
    }
    {
        auto pending = UIExtension::SafeTask([this] { return OnEndOpen(); });
        co_await pending;
    }
}

engine::Task<void> UIBase::Close() {
    auto& controller = Controller();
    // The controller removes the screen from its stack before calling Close again; by then it is
    // no longer on top, so the second call goes on to CloseCurrent and does not loop.
    if (controller.Peek() == this) {
        engine::FireAndForget(controller.Close(), "UIController.Close");
        co_return;
    }
    {
        auto pending = CloseCurrent(false);
        co_await pending;
    }
}

void UIBase::RenderSafety(std::function<void()> action) { threadQueue.push(std::move(action)); }

void UIBase::FixedUpdate() {
    while (!threadQueue.empty()) {
        spdlog::info("====Call SafeRender");
        // Taken off the queue before it runs, so an action may queue another, which then runs in
        // this same step.
        auto action = std::move(threadQueue.front());
        threadQueue.pop();
        if (action) action();
    }
}

}  // namespace Zelk::Common::UI
