#pragma once
// A character's hit reaction: the attack type's hit effects at the character, a player's "Hit"
// animation, and a monster's name plate, made at its first hit and shown until 30 seconds
// after its last one, with the monster type's hit sound.
//
//   member.AddBehaviour<AttackedBehaviour>({attackedRecord});   // later hits: RefreshBehaviour

#include <memory>

#include "engine/Handle.hpp"
#include "network/records/rpg/AttackedData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"
#include "play/member/CharacterController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class AttackedBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackedData = 0 };
    static constexpr const char* kAttackRootPath = "Prefabs/Controllers/AttackRoot";

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;
    void Exit() override;

    bool TimerRunning() const { return timer_ != nullptr; }

    engine::Handle<CharacterController> characterController;
    float lifeTime = 30;  // seconds a monster's plate shows after a hit
    float time = 0;       // seconds left
    int hits = 0;

private:
    // The countdown's own flag: set when the behaviour ends, so a countdown that outlives it stops.
    struct Countdown {
        bool stopped = false;
    };

    void HitEffects(const Rpg::Network::Data::AttackedData& record);
    void StartTimer();
    void StopTimer();

    std::shared_ptr<Countdown> timer_;
};

}  // namespace Zelk::Scene::Play::Behaviour
