#pragma once
// Shows the server's motion of a player, monster or attack: each push's jump between the
// shown position and the pushed base is spread over 0.15 s of frames, and the pushed velocity
// is integrated every fixed step. Players also get their move effect every 0.23 s while they
// move.

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class RoomMemberController;

namespace Zelk::Scene::Play::Behaviour {

class MoveBehaviour : public Base::ZelkBehaviour {
public:
    // Both 3-vectors (glm::vec3) in world units: the base position and the velocity per second.
    enum class Data { InitialPosition = 0, MoveSpeed = 1 };
    enum class Facing { Left = 0, Right = 1 };

    static constexpr float kCalibrationTime = 0.15f;
    static constexpr double kMoveEffectPeriodMs = 230;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;
    void Tick() override;
    void FixedTick() override;
    void Exit() override;

    Facing Direction() const { return direction; }
    glm::vec3 MoveSpeed() const { return moveSpeed; }
    bool MoveEffectRunning() const { return !timer.IsDisposed(); }

private:
    void StopTimer();

    engine::Handle<RoomMemberController> roomMemberController;
    glm::vec3 moveSpeed{0.0f};
    float calibrationTime = kCalibrationTime;
    float calibrationSequence = 1;
    glm::vec3 initialPosition{0.0f};
    glm::vec3 calibrationPosition{0.0f};
    Facing direction = Facing::Left;
    engine::Subscription timer;
};

}  // namespace Zelk::Scene::Play::Behaviour
