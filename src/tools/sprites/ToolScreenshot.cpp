/*
 * Opens a windowed backend, puts a new main camera in front of the instance, renders a single
 * frame and saves it.
 */
#include "tools/sprites/ToolScreenshot.hpp"

#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Tools {

bool SaveToolScreenshot(engine::GameObject& instance, const std::string& file) {
    if (!engine::DisplayAvailable()) return false;
    engine::BackendOptions options;
    options.window = true;
    auto backend = engine::CreateBackend(options);
    // The backend can still be missing or headless although a window was asked for.
    if (backend == nullptr || backend->IsHeadless()) return false;
    engine::BackendHost host(*backend);

    auto& eye = engine::GameObject::Create("Tool Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.mainCamera = true;
    auto& t = engine::Transform::Of(eye);
    const auto& target = engine::Transform::Of(instance);
    // Ten units back along z: an instance at (2, 1, 0) puts the camera at (2, 1, -10).
    t.localPosition = target.localPosition + glm::vec3(0.0f, 0.0f, -10.0f);
    host.PumpInput();
    host.Render();
    return backend->SaveScreenshot(file);
}

}  // namespace Zelk::Tools
