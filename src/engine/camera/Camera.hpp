#pragma once
// An orthographic camera on the object's transform: it looks along the object's +z at the xy
// plane, with +y up on screen. `orthographicSize` is half the view's height in world units;
// the width follows the aspect of the screen (or of the target texture). It draws the world
// objects whose layer is in `cullingMask`, into `targetTexture` when one is set.
//
// Screen points here are pixels with the origin at the bottom left (as touches give them).

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.hpp"
#include "engine/render/DrawTypes.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component, public Registered<Camera> {
public:
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    uint32_t cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rgba backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;  // cameras draw in increasing depth
    std::shared_ptr<RenderTexture> targetTexture;
    bool mainCamera = false;  // the one Main() gives

    // The first enabled main camera, else the first enabled camera; null when none.
    static Camera* Main();
    // The window's size in pixels (the backend host sets it).
    static void SetScreenSize(int width, int height);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to camera space (x right, y up, z forward), without the transform's scale.
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space (glm's left-handed orthographic projection, depth 0..1).
    glm::mat4 ProjectionMatrix() const;

    // x, y in screen pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at `screen` (x, y pixels), z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // (0, 0) the bottom left of the view, (1, 1) the top right.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // The ray from the near plane through the point, along the camera's forward axis.
    WorldRay ScreenPointToRay(const glm::vec2& screen) const;
    WorldRay ViewportPointToRay(const glm::vec2& viewport) const;
};

}  // namespace engine
