#pragma once
// An on-screen stick inside a UI canvas. A press starts it, each drag sets `input` (each
// component in -1..1, length at most 1, zero inside the dead zone), a release centres it.
// Horizontal and Vertical can be snapped to -1, 0 or 1.

#include <glm/glm.hpp>

#include "engine/Event.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Receives every drag after the stick has handled it.
    engine::IDragHandler* onDrageListener = nullptr;
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Handle<engine::RectTransform> background;
    engine::Handle<engine::RectTransform> handle;

    glm::vec2 input{0.0f};

    engine::Event<> OnStartDrag;
    engine::Event<> OnEndDrag;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // A UI world point as an anchored position for the background.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;
    // Sets `input` from a magnitude and direction as a drag does (dead zone, length 1).
    virtual void HandleInput(float magnitude, glm::vec2 normalised);

    float SnapFloat(float value, AxisOptions snapAxis) const;

protected:
    engine::Task<void> Start() override;
    // The start set-up: non-negative range and dead zone, the canvas, centred handle.
    virtual void SetUp();

    engine::Handle<engine::RectTransform> baseRect;
    engine::Handle<engine::Canvas> canvas;
};

// A stick whose background stays where it was placed.
class FixedJoystick : public Joystick {};

// Moves its background to the touch point when pressed.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
};

// The movement stick: floating, with the animator flag "Active" while pressed, and its
// background back at its first place when released.
class MoveJoystick : public FloatingJoystick {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void SetUp() override;

private:
    glm::vec2 initialPosition{0.0f};
};
