#pragma once
// Places a member's character effects. Until the effect templates exist it only counts what it was asked to play.

#include "app/play/CharacterFXPath.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class FXLoadBehaviour : public Base::ZelkBehaviour {
public:
    void InstantiateFX(CharacterFXPath path) {
        lastPath = path;
        ++instantiated;
    }
    CharacterFXPath lastPath{};
    int instantiated = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
