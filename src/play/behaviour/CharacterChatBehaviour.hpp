#pragma once
// A character's speech balloon.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class CharacterChatBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { Context = 0 };
    void Enter(Base::ZelkBehaviourController&, const Base::BehaviourData&) override { ++lines; }
    void Refresh(const Base::BehaviourData&) override { ++lines; }
    int lines = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
