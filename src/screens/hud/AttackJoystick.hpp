#pragma once
// The attack stick "Aim": a fixed stick at the lower right showing the equipped weapon of the
// current page. A press triggers "Touch" and, held for `threshold` seconds, sets "Active"; a
// drag sets "Active" at once; a release clears it. The stick's own press, drag and release
// events (and so the aim) are the base stick's.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "play/input/Joystick.hpp"
#include "screens/items/ItemSlot.hpp"

namespace Zelk::Screens::Hud {

class AttackJoystick : public FixedJoystick {
public:
    float threshold = 0.1f;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Zelk::ItemSlot> currentWeaponSlot;
    engine::Subscription timer;
    engine::Handle<engine::Image> tierImage;
    std::vector<engine::Color> tierColors;

    // "Active": held long enough, or dragged; the animator's flag when there is one.
    bool ActiveFlag() const { return active; }
    int touches = 0;  // "Touch" triggers so far

    // Shows the weapon of page `index`; an empty weapon slot changes nothing.
    void ShowWeapon(int index);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    engine::Task<void> Start() override;

private:
    void SetActiveFlag(bool value);

    bool active = false;
};

// The stick, named "Aim" and registered under that name, at the lower right of `hud`.
AttackJoystick& BuildAttackStick(engine::GameObject& hud);

}  // namespace Zelk::Screens::Hud
