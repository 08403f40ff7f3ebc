/*
 * Turns a list of animation entries into one tween sequence for opening a screen and one for
 * closing it. Opening first sets the start values and then tweens to the resting state, while
 * closing tweens away from the state the screen is in. Everything is inserted at time 0, the
 * custom sequence included, so entries lasting 0.2 and 0.3 take 0.3 together, not 0.5.
 */
#include "ui/base/UIAnimationBase.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk::Common::UI {

using Zelk::Common::DataSet::UIAnimationInfo;

namespace {
// Called for EntryFromRight only, so lists without that entry can be built with no controller in
// the scene.
float CanvasWidthOfController() {
    auto* controller = Zelk::Common::Controller::UIController::Instance();
    if (controller == nullptr) throw std::runtime_error("no UIController in the scene");
    return controller->CanvasWidth();
}
}  // namespace

// The handle tests false before the first use and after the component was destroyed; both cases
// fetch it again.
engine::CanvasGroup& UIAnimationBase::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = &gameObject().GetOrAddComponent<engine::CanvasGroup>();
    return *_canvasGroup;
}

engine::RectTransform& UIAnimationBase::rectTransform() {
    if (!_rectTransform) _rectTransform = &gameObject().GetOrAddComponent<engine::RectTransform>();
    return *_rectTransform;
}

// The defaults are empty sequences, which add nothing when inserted.
engine::Sequence UIAnimationBase::CustomOpenAnimation() { return engine::NewSequence(); }
engine::Sequence UIAnimationBase::CustomCloseAnimation() { return engine::NewSequence(); }

// The list is taken by value so that the coroutine holds its own copy.
engine::Task<void> UIAnimationBase::CreateOpenAnimation(std::vector<UIAnimationInfo> infos) {
    auto sequence = engine::NewSequence();
    sequence.SetLink(*this);
    auto& rect = rectTransform();
    auto& group = canvasGroup();
    for (const auto& info : infos) {
        switch (info.animationType) {
            case UIAnimationInfo::UIAnimationType::EntryFromRight:
                // On a canvas 1080 wide the screen starts at x = 1080 and slides to 0.
                rect.anchoredPosition = engine::ui::V2(CanvasWidthOfController(), 0);
                sequence.Insert(0, engine::AnchorPosXTo(rect, 0, info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::FadeIn:
                // Overrides the opacity of 1 that UIBase::Open has just set; without a FadeIn
                // entry the screen is opaque from the first frame of the tween.
                group.alpha = 0;
                sequence.Insert(0, engine::FadeTo(group, 1, info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::ScaleIn:
                // Starts enlarged, at 115 percent, and shrinks to normal size.
                rect.localScale = engine::ui::V3(1.15f, 1.15f, 1);
                sequence.Insert(0, engine::ScaleTo(rect, engine::ui::V3(1, 1, 1), info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::DoNotAnimate:
                break;
        }
    }
    sequence.Insert(0, CustomOpenAnimation());
    co_await sequence;
}

engine::Task<void> UIAnimationBase::CreateCloseAnimation(std::vector<UIAnimationInfo> infos) {
    auto sequence = engine::NewSequence();
    sequence.SetLink(*this);
    auto& rect = rectTransform();
    auto& group = canvasGroup();
    for (const auto& info : infos) {
        switch (info.animationType) {
            case UIAnimationInfo::UIAnimationType::EntryFromRight:
                // No start value is set here: the screen leaves to the right from where it stands.
                sequence.Insert(
                    0, engine::AnchorPosXTo(rect, CanvasWidthOfController(), info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::FadeIn:
                sequence.Insert(0, engine::FadeTo(group, 0, info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::ScaleIn:
                sequence.Insert(
                    0, engine::ScaleTo(rect, engine::ui::V3(1.15f, 1.15f, 1), info.executionTime).SetEase(info.ease));
                break;
            case UIAnimationInfo::UIAnimationType::DoNotAnimate:
                break;
        }
    }
    sequence.Insert(0, CustomCloseAnimation());
    co_await sequence;
}

}  // namespace Zelk::Common::UI
