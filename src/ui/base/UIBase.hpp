#pragma once
// The base of every screen: the awaited lifecycle hooks the stack controller calls, and the
// screen's own open and close sequences. Every hook runs on the main thread.
//
//   class MyPopup : public Zelk::Common::UI::PopupBase {
//       engine::Task<void> Initialize(std::shared_ptr<UIData> data) override {
//           auto base = PopupBase::Initialize(data);
//           co_await base;
//           ...
//       }
//   };
//
// A task awaited with arguments is made in a statement of its own: g++ 12 destroys the
// temporaries passed as arguments inside a co_await expression twice.

#include <functional>
#include <memory>
#include <queue>

#include "ui/base/UIAnimationBase.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk::Common::UI {

class UIBase : public UIAnimationBase {
public:
    using UIDataPtr = std::shared_ptr<Zelk::Common::Data::UIData>;

    // The record the screen was opened with (set by Initialize).
    UIDataPtr UIData;
    // Run at the start of closing, when set.
    std::function<void()> onBeginClose;

    bool IsPopup() const;
    bool IsReusable() const;
    bool CloseWhenReturn() const { return closeWhenReturn; }
    void SetCloseWhenReturn(bool value) { closeWhenReturn = value; }

    // The close sequence: OnBeginClose, close tween, OnEndClose, then destruction unless reusable.
    virtual engine::Task<void> CloseCurrent(bool eraseReference);
    virtual engine::Task<bool> ShouldCloseUI();
    virtual engine::Task<void> OnCreate();
    virtual engine::Task<void> Initialize(UIDataPtr uiData);
    virtual engine::Task<void> OnBeginOpen();
    virtual engine::Task<void> OnEndOpen();
    virtual engine::Task<void> OnBeginClose();
    virtual engine::Task<void> OnEndClose();
    virtual engine::Task<void> OnBeginOverlap();
    virtual engine::Task<void> OnEndOverlap();
    virtual engine::Task<void> OnBeginReturn();
    virtual engine::Task<void> OnEndReturn();
    // Asks the stack controller to close this screen (not awaited).
    virtual void OnClickClose();

    // Opacity 1, OnBeginOpen, open tween, OnEndOpen.
    engine::Task<void> Open();
    // On the top screen: asks the controller to close its top and returns at once. Otherwise
    // runs the close sequence and completes when it has finished.
    engine::Task<void> Close();
    // Runs `action` at the screen's next fixed step.
    void RenderSafety(std::function<void()> action);

protected:
    void FixedUpdate() override;
    void SetInteractable(bool value);

    bool closeWhenReturn = false;
    std::queue<std::function<void()>> threadQueue;
};

}  // namespace Zelk::Common::UI
