#pragma once
// An animation-state behaviour that does nothing: clearing the aim and leaving the state
// have no effect.

#include "engine/animation/StateMachineBehaviour.hpp"

namespace Zelk {

class test : public engine::StateMachineBehaviour {
public:
    void clearAim() {}
    void OnStateExit(engine::Animator&, int) override {}
};

}  // namespace Zelk
