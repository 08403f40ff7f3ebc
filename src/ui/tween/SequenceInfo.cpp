/*
 * Builds the intro and outro sequences for the loading block, tab contents and warning banner.
 * Every intro and outro first calls Restart on its own stored sequence, then stores and returns a
 * new one. The fades start from the current alpha, so a new animation carries on from whatever
 * Restart left behind.
 */
#include "ui/tween/SequenceInfo.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Zelk {

void SequenceInfo::Restart(engine::Sequence& previous) {
    // The rewind has to come before the kill: after TweenActive, tween and the intro's stored
    // sequence stem from the same call, and a killed tween is no longer active and would not be
    // rewound.
    if (tween.IsActive()) tween.Rewind(true);
    previous.Kill(false);
}

namespace {
engine::Sequence Fade(engine::CanvasGroup* group, float to, double seconds, engine::Ease ease, engine::Component& owner) {
    // Without a group the sequence stays empty but is still linked and returned, so callers need
    // no null check.
    auto sequence = engine::NewSequence();
    sequence.SetLink(owner);
    if (group != nullptr) sequence.Append(engine::FadeTo(*group, to, seconds).SetEase(ease));
    return sequence;
}
}  // namespace

engine::Sequence UIAnim_BlockLoading::BlockLoadingAnim_Intro() {
    Restart(sequence1);
    sequence1 = Fade(canvasGroup.Get(), 1, 0.15, engine::Ease::OutSine, *this);
    return sequence1;
}

engine::Sequence UIAnim_BlockLoading::BlockLoadingAnim_Outro() {
    Restart(sequence2);
    sequence2 = Fade(canvasGroup.Get(), 0, 0.15, engine::Ease::InSine, *this);
    return sequence2;
}

engine::Sequence UIAnim_TabContents::TabContentsAnim_Intro() {
    Restart(sequence1);
    sequence1 = Fade(canvasGroup.Get(), 1, 0.125, engine::Ease::InOutSine, *this);
    return sequence1;
}

engine::Sequence UIAnim_TabContents::TabContentsAnim_Outro() {
    Restart(sequence2);
    sequence2 = Fade(canvasGroup.Get(), 0, 0.125, engine::Ease::InOutSine, *this);
    return sequence2;
}

engine::Task<void> UIAnim_WarningMessage::Start() {
    if (canvasGroup) transform = canvasGroup->gameObject().GetComponent<engine::RectTransform>();
    // Nothing is awaited; the co_return is what makes this function a coroutine, as its Task
    // return type requires.
    co_return;
}

engine::RectTransform* UIAnim_WarningMessage::Banner() {
    // Repeats the lookup from Start for calls that come before it, or when canvasGroup was
    // assigned later. Returns null if there is still no rectangle.
    if (!transform && canvasGroup) transform = canvasGroup->gameObject().GetComponent<engine::RectTransform>();
    return transform.Get();
}

engine::Sequence UIAnim_WarningMessage::WarningMessageAnim_Intro() {
    Restart(sequence1);
    sequence1 = engine::NewSequence();
    sequence1.SetLink(*this);
    // The parts add up to 0.33 s: a 0.05 wait, 0.2 for the fade and the joined growth to
    // middleScale, then 0.08 to settle at 1. After a finished outro the scale goes 0.85, 1.05, 1.
    sequence1.AppendInterval(0.05);
    auto* banner = Banner();
    if (canvasGroup) sequence1.Append(engine::FadeTo(*canvasGroup, 1, 0.2).SetEase(engine::Ease::InOutSine));
    if (banner != nullptr) {
        sequence1.Join(engine::ScaleTo(*banner, engine::Vector3(middleScale.x, middleScale.y, 0), 0.2).SetEase(engine::Ease::InOutSine));
        sequence1.Append(engine::ScaleTo(*banner, engine::Vector3(1, 1, 0), 0.08).SetEase(engine::Ease::InOutSine));
    }
    return sequence1;
}

engine::Sequence UIAnim_WarningMessage::WarningMessageAnim_Outro() {
    Restart(sequence2);
    sequence2 = engine::NewSequence();
    sequence2.SetLink(*this);
    auto* banner = Banner();
    if (banner != nullptr) {
        sequence2.Append(engine::ScaleTo(*banner, engine::Vector3(startScale.x, startScale.y, 0), 0.2).SetEase(engine::Ease::InOutSine));
    }
    // Join runs the fade alongside the shrink, so the outro takes 0.2 s rather than 0.4.
    if (canvasGroup) sequence2.Join(engine::FadeTo(*canvasGroup, 0, 0.2).SetEase(engine::Ease::InOutSine));
    return sequence2;
}

}  // namespace Zelk
