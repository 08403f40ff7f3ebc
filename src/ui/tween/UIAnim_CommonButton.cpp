/*
 * Ties scale tweens to a button's press and release, and a looping fade to a text. Each Start
 * looks its component up on its own game object and does nothing when it is missing; the listeners
 * go through Bind and read targets and scale when an event fires, not when they are added.
 */
#include "ui/tween/UIAnim_CommonButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/widgets/ExtendedButtonAnimation.hpp"

namespace Zelk {

namespace {
const bool kRegistered = ExtendedButtonAnimation::Register<UIAnim_CommonButton>(UIAnimationButton::UIAnim_CommonButton);
}  // namespace

engine::Task<void> UIAnim_CommonButton::Start() {
    (void)kRegistered;
    button = gameObject().GetComponent<ExtendedButton>();
    if (!button) co_return;
    Bind(button->onPress().AddListener([this] {
        for (auto& target : targets) {
            if (target) engine::ScaleTo(*target, scale, kSeconds);
        }
    }));
    Bind(button->onDeselect().AddListener([this] {
        for (auto& target : targets) {
            if (!target) continue;
            // A quick tap can release before the 0.2 s shrink has ended, so that tween is killed
            // first; otherwise two tweens would drive the same scale.
            engine::KillTweensOf(target.Get(), false);
            engine::ScaleTo(*target, 1.0f, kSeconds);
        }
    }));
    co_return;
}

engine::Task<void> UIAnim_FadeText::Start() {
    targetText = gameObject().GetComponent<engine::Text>();
    if (targetText) engine::FadeTo(*targetText, 0, 1.0).SetLoops(-1, engine::LoopType::Yoyo);
    co_return;
}

}  // namespace Zelk
