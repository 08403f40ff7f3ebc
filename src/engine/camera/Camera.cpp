/*
 * Picks the active camera and converts points between world, viewport and screen pixels for an
 * orthographic view. The conversions pass through camera space, where z is the distance ahead of
 * the camera, and take their pixel size from the target texture or else from the shared screen
 * size.
 */
#include "engine/camera/Camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

int screenWidth = 1280;
int screenHeight = 720;

}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Instances()) {
        // Inactive cameras are skipped even when marked main; the first active one is kept as the
        // fallback while the search goes on.
        if (!c->IsActiveAndEnabled()) continue;
        if (c->mainCamera) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : screenWidth; }
int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : screenHeight; }
// A height of zero, as a minimised window may report, gives a square aspect instead of a division
// by zero.
float Camera::Aspect() const { return PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()) : 1.0f; }

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = Transform::Of(gameObject());
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_ZO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    // An orthographic projection leaves w at 1, so no perspective divide is needed. With
    // orthographicSize 5, a point 2.5 above the view's axis has clip.y 0.5 and viewport y 0.75.
    // The z returned is the camera-space distance, not the clip depth.
    const glm::vec4 clip = ProjectionMatrix() * glm::vec4(local, 1.0f);
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // Undoes WorldToScreenPoint by hand, so it must use the same half extents as ProjectionMatrix.
    // At height 720 and size 5, pixel y 540 gives (0.75 * 2 - 1) * 5 = 2.5.
    const float x = (screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f) * orthographicSize * Aspect();
    const float y = (screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f) * orthographicSize;
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * glm::vec4(x, y, screen.z, 1.0f));
}

WorldRay Camera::ScreenPointToRay(const glm::vec2& screen) const {
    WorldRay ray;
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Rays of an orthographic camera are parallel, so the direction does not depend on the point.
    ray.direction = glm::normalize(Transform::Of(gameObject()).Forward());
    return ray;
}

WorldRay Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    return ScreenPointToRay({viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight())});
}

}  // namespace engine
