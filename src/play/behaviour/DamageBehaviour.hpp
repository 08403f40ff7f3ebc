#pragma once
// A character's damage: a floating number at every damage, a blink of a player's sprites and
// a flash of a monster's (not on the killing hit).
//
//   member.AddBehaviour<DamageBehaviour>({damageRecord});   // later damages: RefreshBehaviour

#include <memory>

#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "network/records/rpg/DamageData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

#include "play/member/CharacterController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class DamageBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { DamageData = 0 };
    static constexpr float kDefaultHeight = 2.5f;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;
    // Completes the current sequence at once.
    void AnimStop();

    // The height over the character at which its numbers start: a monster's type height,
    // else (a player, an unknown monster type: logged) 2.5.
    static float NumberHeight(CharacterController& character);

    std::shared_ptr<Rpg::Network::Data::DamageData> damageData;
    engine::Sequence sequence;
    int shown = 0;  // damages shown

private:
    void Anim_HpText();
    void Anim_Hit();
    void BlinkPlayer();
    void FlashMonster();

    engine::Handle<CharacterController> character_;
};

}  // namespace Zelk::Scene::Play::Behaviour
