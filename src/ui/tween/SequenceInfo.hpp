#pragma once
// Components that animate a piece of UI with fixed tweens. A repeated intro or outro restarts
// the animation: it rewinds the current tween and kills its own previous sequence first.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Zelk {

class SequenceInfo : public engine::Component {
public:
    // The tween most recently started through TweenActive.
    engine::Tween tween;
    virtual void TweenActive() = 0;

protected:
    // Rewinds `tween` (delays included) and kills `previous` without completing it.
    void Restart(engine::Sequence& previous);
};

// Fades a block in (0.15 s, OutSine) and out (0.15 s, InSine).
class UIAnim_BlockLoading : public SequenceInfo {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Sequence sequence1;
    engine::Sequence sequence2;

    void TweenActive() override { tween = BlockLoadingAnim_Intro(); }
    engine::Sequence BlockLoadingAnim_Intro();
    engine::Sequence BlockLoadingAnim_Outro();
};

// Fades tab contents in and out (0.125 s, InOutSine).
class UIAnim_TabContents : public SequenceInfo {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Sequence sequence1;
    engine::Sequence sequence2;

    void TweenActive() override { tween = TabContentsAnim_Intro(); }
    engine::Sequence TabContentsAnim_Intro();
    engine::Sequence TabContentsAnim_Outro();
};

// Pops a warning banner in (0.33 s) and out (0.2 s).
class UIAnim_WarningMessage : public SequenceInfo {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Sequence sequence1;
    engine::Sequence sequence2;
    // The banner's rectangle, taken from the object of canvasGroup when the component starts.
    engine::Handle<engine::RectTransform> transform;
    engine::Vector2 startScale{0.85f, 0.85f};
    engine::Vector2 middleScale{1.05f, 1.05f};

    void TweenActive() override { tween = WarningMessageAnim_Intro(); }
    engine::Sequence WarningMessageAnim_Intro();
    engine::Sequence WarningMessageAnim_Outro();

protected:
    engine::Task<void> Start() override;

private:
    engine::RectTransform* Banner();
};

}  // namespace Zelk
