/*
 * Starts the endless alpha pulse, killing the previous tween first so two never fight over one
 * group.
 */
#include "login/scene/TitleStateSequenceInfo.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Zelk {

void TitleStateSequenceInfo::TweenActive() {
    if (!target) return;
    tween.Kill();
    tween = engine::FadeTo(*target, 0.5f, 1.25).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Zelk
