/*
 * Awake finds the main camera, its starting size and the ShakeTransform on the same object;
 * zooming and shaking then work on these and do nothing when their target is absent.
 */
#include "play/camera/CameraAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Tween.hpp"

namespace Zelk::Scene::Play {

void CameraAnimationBase::Awake() {
    cam = engine::Camera::Main();
    if (auto* c = cam.Get()) {
        // Taken once, so zooms do not compound: from a size of 5, 0.5 leads to 2.5 and a later 1
        // back to 5.
        camSize = c->orthographicSize;
        shakeTargetTransform = c->gameObject().GetComponent<ShakeTransform>();
    }
}

void CameraAnimationBase::ZoomCamera(float percentage, float duration, engine::Ease ease) {
    auto* c = cam.Get();
    if (c == nullptr) return;
    // The tween's functions capture this handle by value and not the component, so they do not
    // depend on its lifetime.
    engine::Handle<engine::Camera> bound = c;
    // Bound to the camera: the tween dies with it.
    engine::To<float>(*c, std::function<float()>{[bound] { return bound ? bound->orthographicSize : 0.0f; }},
                      std::function<void(float)>{[bound](float size) {
                          if (bound) bound->orthographicSize = size;
                      }},
                      camSize * percentage, duration)
        .SetEase(ease);
}

void CameraAnimationBase::ShakeCamera(std::shared_ptr<const ShakeTransformEventData> data) {
    if (auto* shake = shakeTargetTransform.Get()) shake->AddShakeEvent(std::move(data));
}

}  // namespace Zelk::Scene::Play
