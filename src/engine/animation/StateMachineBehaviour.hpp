#pragma once
// A behaviour attached to an animator state: told when the state is entered, updated and
// left.

#include "engine/animation/Animator.hpp"

namespace engine {

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, int layerIndex) { (void)animator, (void)layerIndex; }
    virtual void OnStateUpdate(Animator& animator, int layerIndex) { (void)animator, (void)layerIndex; }
    virtual void OnStateExit(Animator& animator, int layerIndex) { (void)animator, (void)layerIndex; }
};

}  // namespace engine
