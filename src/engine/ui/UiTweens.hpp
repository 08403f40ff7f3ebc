#pragma once
// Tween shortcuts of the UI kit. Each tween is bound to the component it moves: it dies with it,
// and KillTweensOf(&component) finds it. Start values are read when the tween really starts.
//
//   engine::FadeTo(group, 1.0f, 0.5).SetEase(engine::Ease::OutQuad);
//   engine::AnchorPosXTo(rect, 0, 0.35).SetEase(engine::Ease::InCubic);
#include "engine/Tween.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Group opacity.
Tween FadeTo(CanvasGroup& group, float alpha, double duration);
// Image or text colour alpha.
Tween FadeTo(Graphic& graphic, float alpha, double duration);
Tween ColorTo(Graphic& graphic, Color color, double duration);
Tween FillAmountTo(Image& image, float amount, double duration);
Tween AnchorPosTo(RectTransform& rect, Vector2 position, double duration);
Tween AnchorPosXTo(RectTransform& rect, float x, double duration);
Tween AnchorPosYTo(RectTransform& rect, float y, double duration);
Tween ScaleTo(RectTransform& rect, Vector3 scale, double duration);
// The same scale on x, y and z.
Tween ScaleTo(RectTransform& rect, float scale, double duration);
Tween SizeDeltaTo(RectTransform& rect, Vector2 size, double duration);

}  // namespace engine
