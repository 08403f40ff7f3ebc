/*
 * Remembers the canvas's own scale in Awake and multiplies it in Start by the camera's size over
 * the standard size, 15 over 12 giving 1.25. CameraScaler must have set the camera's size before
 * Start reads it.
 */
#include "play/camera/WorldCanvasScaler.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Scene::Play {

void WorldCanvasScaler::Awake() { defaultScale = engine::Transform::Of(gameObject()).localScale; }

engine::Task<void> WorldCanvasScaler::Start() {
    auto* camera = renderCamera.Get();
    if (camera != nullptr) renderCameraScaler = camera->gameObject().GetComponent<CameraScaler>();
    auto* scaler = renderCameraScaler.Get();
    if (camera != nullptr && scaler != nullptr && scaler->standardCameraSize != 0) {
        engine::Transform::Of(gameObject()).localScale =
            defaultScale * (camera->orthographicSize / scaler->standardCameraSize);
    }
    co_return;
}

}  // namespace Zelk::Scene::Play
