#pragma once
// Sets its camera's orthographic size once, when created: 12 on screens of 9:16 or wider,
// more on narrower ones so the same width of the world stays in view.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/camera/Camera.hpp"

namespace Zelk::Scene::Play {

class CameraScaler : public engine::Component {
public:
    float standardCameraSize = 12;
    float standardScreenAspect = 0.5625f;
    engine::Handle<engine::Camera> camera;

    void SetOrthographicSize(float size);

protected:
    void Awake() override;
};

}  // namespace Zelk::Scene::Play
