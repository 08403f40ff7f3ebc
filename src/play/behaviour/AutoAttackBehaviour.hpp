#pragma once
// The local player's auto attack: while switched on, with a weapon on the current page that is
// not out of ammunition, asks for weapon use whenever a target is within 0.93 of the attack
// range, at most every `autoAttackRequestDelay` of accumulated time and never again before
// the server re-enables the weapon.

#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class MonsterController;
class UserController;

namespace Zelk::Scene::Play::Behaviour {

class AutoAttackBehaviour : public Base::ZelkBehaviour,
                            public Quorlo::Common::IDataObserver<Quorlo::Network::Data::IntResponseData>,
                            public Quorlo::Common::IDataObserver<Quorlo::Network::Data::EmptyResponseData> {
public:
    // Share of the attack range inside which a target is attacked (strictly less).
    static constexpr float kReach = 0.93f;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void LateTick() override;
    void Exit() override;

    void SetSkillAvailable(bool value) { isSkillAvailable = value; }
    // The equipped weapon of the current page in the session, or null.
    const Zelk::Network::Data::ZelkItemData* itemData() const;

    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::IntResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::EmptyResponseData> data) override;

    engine::Handle<UserController> userController;
    float autoAttackRequestDelay = 0.1f;
    float curMaxRange = 0;
    float deltaTime = 0.34f;
    bool isSkillAvailable = true;
    int weaponIndex = 0;
    std::vector<MonsterController*> ores;
    std::vector<MonsterController*> monsters;

private:
    engine::Subscription statChanges_;
    engine::Subscription weaponChanges_;
};

}  // namespace Zelk::Scene::Play::Behaviour
