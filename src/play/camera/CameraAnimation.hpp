#pragma once
// Zoom and shake of the main camera, for scene controls and animation events.

#include <memory>

#include "engine/Component.hpp"
#include "engine/Ease.hpp"
#include "engine/Handle.hpp"
#include "engine/camera/Camera.hpp"
#include "play/camera/ShakeTransform.hpp"

namespace Zelk::Scene::Play {

class CameraAnimationBase : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    float camSize = 0;
    engine::Handle<ShakeTransform> shakeTargetTransform;

    // Tweens the camera's size to camSize x percentage.
    void ZoomCamera(float percentage, float duration, engine::Ease ease);
    void ShakeCamera(std::shared_ptr<const ShakeTransformEventData> data);

protected:
    void Awake() override;
};

class CameraAnimation : public CameraAnimationBase {
public:
    float percent = 1;
    float zoomDuration = 0.5f;
    engine::Ease zoomEase = engine::Ease::Linear;

    void Zoom() { ZoomCamera(percent, zoomDuration, zoomEase); }
};

}  // namespace Zelk::Scene::Play
