#pragma once
// Helpers over web answers, perspective cameras and animators.

#include <span>
#include <string_view>

#include "engine/Math.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/camera/PerspectiveCamera.hpp"
#include "engine/http/WebRequest.hpp"

namespace Zelk::Common::Extension {

// The range of camera positions for which the view of the ground plane stays inside a
// map spanning 0..size.x and 0..size.z.
struct HVMinMax {
    float hMin = 0;
    float hMax = 0;
    float vMin = 0;
    float vMax = 0;
};

struct UnityExtension {
    // Its HTTP status is 200.
    static bool IsSuccess(const engine::http::WebResponse& request);
    // Its HTTP status is one of `responseCodes`.
    static bool CheckResponseCode(const engine::http::WebResponse& request, std::span<const int> responseCodes);

    // The camera's vertical field of view turned into the horizontal one for its
    // width / height, in degrees.
    static float HorizontalFieldOfView(const engine::PerspectiveCamera& camera);

    // Where the ray meets the horizontal plane y = height.
    static engine::Vector3 GetPointAt(const engine::Ray& ray, float height);

    static HVMinMax GetHVMinMax(const engine::PerspectiveCamera& camera, engine::Vector3 size, float height);

    // Whether the animator has a parameter with exactly this name.
    static bool HasParameter(const engine::Animator& animator, std::string_view name);
};

}  // namespace Zelk::Common::Extension
