#pragma once
// A character's speech balloon: made at its first chat line, following its name plate (or the
// character itself when it has none), refilled by every later line, destroyed with the
// character.

#include <string>

#include "engine/Handle.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"
#include "play/member/CharacterController.hpp"
#include "play/ui/ChatBalloon.hpp"

namespace Zelk::Scene::Play::Behaviour {

class CharacterChatBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { Context = 0 };
    static constexpr float kPlainHeight = 2.5f;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;

    engine::Handle<UI::ChatBalloon> chatBalloon;
    int lines = 0;

private:
    engine::Handle<CharacterController> character_;
};

}  // namespace Zelk::Scene::Play::Behaviour
