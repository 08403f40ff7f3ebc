/*
 * Converts pointer events on a UI stick into a direction vector. A drag is measured from the
 * background's centre in units of its radius, limited to the chosen axis, passed through
 * HandleInput for the dead zone and the length limit, and then used to place the handle. Start
 * calls the virtual SetUp, so derived sticks extend the preparation there. The floating and
 * movement sticks add background placement and an animator flag around the same press and release
 * steps.
 */
#include "play/input/Joystick.hpp"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"

namespace {

engine::Vector2 V(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 G(engine::Vector2 v) { return {v.x, v.y}; }

// The unsigned angle in degrees between two vectors (0 when either is zero).
float AngleDegrees(glm::vec2 a, glm::vec2 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    const float c = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

}  // namespace

engine::Task<void> Joystick::Start() {
    SetUp();
    return {};
}

void Joystick::SetUp() {
    handleRange = std::fabs(handleRange);
    deadZone = std::fabs(deadZone);
    baseRect = gameObject().GetComponent<engine::RectTransform>();
    canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) spdlog::error("The Joystick is not placed inside a canvas");
    if (auto* bg = background.Get()) bg->pivot = {0.5f, 0.5f};
    if (auto* h = handle.Get()) {
        h->anchorMin = {0.5f, 0.5f};
        h->anchorMax = {0.5f, 0.5f};
        h->pivot = {0.5f, 0.5f};
        h->anchoredPosition = {0, 0};
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& /*e*/) { OnStartDrag.Invoke(); }

void Joystick::OnDrag(engine::PointerEventData& e) {
    auto* bg = background.Get();
    if (bg == nullptr) return;
    const glm::vec2 centre = G(bg->WorldPosition());
    const glm::vec2 radius = G(bg->Size()) / 2.0f;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // With a background 200 wide, the radius is 100; at canvas scale 2, a touch 100 to the right
    // of the centre gives 100 / (100 * 2) = 0.5.
    glm::vec2 raw = (G(e.position) - centre) / (radius * scale);
    // A background of zero size or a zero scale divides by zero, and the result is replaced by a
    // centred stick.
    if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) raw = glm::vec2(0.0f);
    input = raw;
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : glm::vec2(0.0f));
    // Uses input after HandleInput has limited it, so at handleRange 1 the handle's centre stays
    // within the radius. The canvas scale is left out because the anchored position is in canvas
    // units.
    if (auto* h = handle.Get()) h->anchoredPosition = V(input * radius * handleRange);
    if (onDrageListener != nullptr) onDrageListener->OnDrag(e);
}

// Works on the input already set by the caller. With a dead zone of 0.2, a length of 0.1 becomes
// zero, 0.5 stays 0.5 without rescaling, and 1.5 is replaced by the unit direction. A length equal
// to the dead zone also counts as zero.
void Joystick::HandleInput(float magnitude, glm::vec2 normalised) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = glm::vec2(0.0f);
    }
}

void Joystick::OnPointerUp(engine::PointerEventData& /*e*/) {
    // Raised before input is cleared, so listeners can still read the last direction.
    OnEndDrag.Invoke();
    input = glm::vec2(0.0f);
    if (auto* h = handle.Get()) h->anchoredPosition = {0, 0};
}

// With both axes active, the angle from straight up selects one of eight directions. Input (0.3,
// 0.9) lies about 18 degrees from up, so horizontal gives 0 and vertical 1; (0.6, 0.6) lies at 45
// degrees and gives 1 on both.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions == AxisOptions::Both) {
        const float angle = AngleDegrees(input, glm::vec2(0, 1));
        if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
        if (snapAxis == AxisOptions::Vertical) return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
        return value;
    }
    return sign;
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    auto* rect = baseRect.Get();
    auto* bg = background.Get();
    if (rect == nullptr || bg == nullptr) return glm::vec2(0.0f);
    const auto placement = rect->WorldPlacement();
    if (placement.sx == 0 || placement.sy == 0) return glm::vec2(0.0f);
    const glm::vec2 local((screenPosition.x - placement.ox) / placement.sx, (screenPosition.y - placement.oy) / placement.sy);
    const glm::vec2 size = G(rect->Size());
    // Shifts the local point from the parent's pivot to the background's anchor. For size 400 by
    // 200, pivot 0.5 and anchor 0, local (-150, -40) becomes (50, 60).
    return local - G(bg->anchorMax) * size + G(rect->pivot) * size;
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& e) {
    if (auto* bg = background.Get()) {
        bg->anchoredPosition = V(ScreenPointToAnchoredPosition(G(e.position)));
        bg->gameObject().SetActive(true);
    }
    // Called after the move, so OnStartDrag listeners find the background already under the touch.
    Joystick::OnPointerDown(e);
}

void MoveJoystick::SetUp() {
    FloatingJoystick::SetUp();
    // Recorded at start, before any press can move the background; OnPointerUp returns it here.
    if (auto* bg = background.Get()) initialPosition = G(bg->anchoredPosition);
}

void MoveJoystick::OnPointerDown(engine::PointerEventData& e) {
    FloatingJoystick::OnPointerDown(e);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("Active", true);
}

void MoveJoystick::OnPointerUp(engine::PointerEventData& e) {
    Joystick::OnPointerUp(e);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("Active", false);
    if (auto* bg = background.Get()) bg->anchoredPosition = V(initialPosition);
}
