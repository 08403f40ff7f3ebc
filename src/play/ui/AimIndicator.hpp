#pragma once
// The attack-area indicator around the local player while it aims (the least form: it keeps
// the indicator's kind and range and shows itself while a drag runs).

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "foundation/util/Singleton.hpp"
#include "play/member/RoomMemberController.hpp"

namespace Zelk::Scene::Play {

enum class IndicatorType { Sector = 0 };

class AimIndicator : public Zelk::Common::Util::Singleton<AimIndicator> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/AimIndicator";
    static void RegisterTemplate();

    void SetTarget(RoomMemberController* target) { target_ = target; }
    RoomMemberController* Target() const { return target_.Get(); }
    // Shows the indicator of `type` over `range`.
    void SetIndicator(IndicatorType type, engine::Vector2 range) {
        indicatorType = type;
        indicatorRange = range;
        aiming = true;
    }
    // Ends a running aim drag.
    void OnJoystickEndDrag() {
        ++endedDrags;
        aiming = false;
    }

    IndicatorType indicatorType = IndicatorType::Sector;
    engine::Vector2 indicatorRange{0, 0};
    bool aiming = false;
    int endedDrags = 0;

private:
    engine::Handle<RoomMemberController> target_;
};

}  // namespace Zelk::Scene::Play
