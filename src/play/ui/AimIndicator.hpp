#pragma once
// The attack-area indicator around the local player while it aims.

#include "engine/Handle.hpp"
#include "foundation/util/Singleton.hpp"
#include "play/member/RoomMemberController.hpp"

namespace Zelk::Scene::Play {

class AimIndicator : public Zelk::Common::Util::Singleton<AimIndicator> {
public:
    void SetTarget(RoomMemberController* target) { target_ = target; }
    RoomMemberController* Target() const { return target_.Get(); }
    // Ends a running aim drag.
    void OnJoystickEndDrag() { ++endedDrags; }

    int endedDrags = 0;

private:
    engine::Handle<RoomMemberController> target_;
};

}  // namespace Zelk::Scene::Play
