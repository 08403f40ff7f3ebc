/*
 * On waking, takes the camera on its own object and sets its orthographic size from its aspect;
 * without a camera nothing changes.
 */
#include "play/camera/CameraScaler.hpp"

#include "engine/GameObject.hpp"
#include "play/camera/CameraMath.hpp"

namespace Zelk::Scene::Play {

void CameraScaler::Awake() {
    camera = gameObject().GetComponent<engine::Camera>();
    if (auto* c = camera.Get()) SetOrthographicSize(OrthographicSizeFor(c->Aspect()));
}

void CameraScaler::SetOrthographicSize(float size) {
    if (auto* c = camera.Get()) c->orthographicSize = size;
}

}  // namespace Zelk::Scene::Play
