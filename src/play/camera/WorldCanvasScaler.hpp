#pragma once
// Scales the world canvas (name plates, floating texts) with the play camera's size, once at
// its start, so its elements keep their size on screen whatever the camera's size.

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/camera/Camera.hpp"
#include "play/camera/CameraScaler.hpp"

namespace Zelk::Scene::Play {

class WorldCanvasScaler : public engine::Component {
public:
    engine::Handle<engine::Camera> renderCamera;  // set in the scene
    engine::Handle<CameraScaler> renderCameraScaler;
    glm::vec3 defaultScale{1.0f};

protected:
    void Awake() override;
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Scene::Play
