#pragma once
// Pulses the title's status text once the player can tap: the group's alpha fades to 0.5 over
// 1.25 s with in-out sine easing and back, without end, until the object is destroyed.
#include "engine/Handle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/tween/SequenceInfo.hpp"

namespace Zelk {

class TitleStateSequenceInfo : public Zelk::SequenceInfo {
public:
    // The canvas group whose alpha it animates.
    engine::Handle<engine::CanvasGroup> target;

    void TweenActive() override;
};

}  // namespace Zelk
