/*
 * Helper functions for web responses, camera geometry and animator parameters. The camera part
 * builds on GetPointAt, which GetHVMinMax uses to project viewport edges onto a horizontal plane
 * and derive position limits from them.
 */
#include "foundation/extension/UnityExtension.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zelk::Common::Extension {

bool UnityExtension::IsSuccess(const engine::http::WebResponse& request) {
    // Only 200 counts; another 2xx code such as 204 gives false.
    return request.responseCode == 200;
}

bool UnityExtension::CheckResponseCode(const engine::http::WebResponse& request, std::span<const int> responseCodes) {
    return std::find(responseCodes.begin(), responseCodes.end(), request.responseCode) != responseCodes.end();
}

float UnityExtension::HorizontalFieldOfView(const engine::PerspectiveCamera& camera) {
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    // The aspect ratio scales the tangent of the half angle, not the angle: 90 degrees at aspect 2
    // gives about 126.9, not 180.
    const float half = std::atan(std::tan(camera.fieldOfView * toRadians / 2) * camera.aspect);
    return 2 * half / toRadians;
}

engine::Vector3 UnityExtension::GetPointAt(const engine::Ray& ray, float height) {
    // Solves for the distance at which y equals height: from y 10 with direction.y -0.5 to height
    // 0 it is 20. direction.y must not be zero.
    return ray.origin + ray.direction * ((ray.origin.y - height) / -ray.direction.y);
}

HVMinMax UnityExtension::GetHVMinMax(const engine::PerspectiveCamera& camera, engine::Vector3 size, float height) {
    const engine::Vector3 right = GetPointAt(camera.ViewportPointToRay({1, 0}), height);
    const engine::Vector3 left = GetPointAt(camera.ViewportPointToRay({0, 0}), height);
    const engine::Vector3 bottom = GetPointAt(camera.ViewportPointToRay({0.5f, 0}), height);
    const engine::Vector3 top = GetPointAt(camera.ViewportPointToRay({0.5f, 1}), height);

    const float halfWidth = (right.x - left.x) * 0.5f;
    const float h1 = halfWidth;
    // The area is taken to run from 0 to size. With a half width of 8 and size.x 30 the limits are
    // 8 and 22.
    const float h2 = size.x - halfWidth;
    const float cameraZ = camera.position.z;
    const float v1 = cameraZ - bottom.z;
    const float v2 = size.z - (top.z - cameraZ);
    // An area narrower than the view swaps the two limits (size.x 10 gives 8 and 2), so min and
    // max put them back in order.
    return HVMinMax{std::min(h1, h2), std::max(h1, h2), std::min(v1, v2), std::max(v1, v2)};
}

bool UnityExtension::HasParameter(const engine::Animator& animator, std::string_view name) {
    for (const auto& parameter : animator.parameters()) {
        if (parameter.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Zelk::Common::Extension
