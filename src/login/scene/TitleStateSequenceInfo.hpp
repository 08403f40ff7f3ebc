#pragma once
// Pulses the title's status text once the player can tap: the group's alpha fades to 0.5 over
// 1.25 s with in-out sine easing and back, without end, until the object is destroyed.
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Zelk {

class TitleStateSequenceInfo : public engine::Component {
public:
    // The canvas group whose alpha it animates.
    engine::Handle<engine::CanvasGroup> target;
    // The running tween, once started.
    engine::Tween tween;

    virtual void TweenActive();
};

}  // namespace Zelk
