#include "play/behaviour/base/ZelkBehaviourController.hpp"

#include <algorithm>

namespace Zelk::Scene::Play::Behaviour::Base {

void ZelkBehaviourController::RunExit(ZelkBehaviour& behaviour) {
    if (behaviour.exited_) return;
    behaviour.exited_ = true;
    behaviour.Exit();
}

void ZelkBehaviourController::RemoveBehaviour(ZelkBehaviour& behaviour) {
    auto found = std::find_if(behaviourList.begin(), behaviourList.end(),
                              [&](const BehaviourPtr& b) { return b.get() == &behaviour; });
    if (found == behaviourList.end()) return;
    BehaviourPtr keep = *found;  // alive through its Exit, even when it is the caller
    RunExit(*keep);
    found = std::find(behaviourList.begin(), behaviourList.end(), keep);
    if (found != behaviourList.end()) behaviourList.erase(found);
}

void ZelkBehaviourController::ExitAll() {
    // Index walk over the live list. An Exit may remove itself or another behaviour: the walk
    // then stays on the index the next one moved into, so every behaviour ends once.
    for (std::size_t i = 0; i < behaviourList.size();) {
        BehaviourPtr b = behaviourList[i];
        RunExit(*b);
        if (i < behaviourList.size() && behaviourList[i] == b) ++i;
    }
    behaviourList.clear();
}

void ZelkBehaviourController::RemoveAllBehaviour() { ExitAll(); }

void ZelkBehaviourController::Update() {
    for (std::size_t i = 0; i < behaviourList.size(); ++i) {
        BehaviourPtr b = behaviourList[i];
        b->Tick();
    }
}

void ZelkBehaviourController::FixedUpdate() {
    for (std::size_t i = 0; i < behaviourList.size(); ++i) {
        BehaviourPtr b = behaviourList[i];
        b->FixedTick();
    }
}

void ZelkBehaviourController::LateUpdate() {
    for (std::size_t i = 0; i < behaviourList.size(); ++i) {
        BehaviourPtr b = behaviourList[i];
        b->LateTick();
    }
}

void ZelkBehaviourController::OnDestroy() {
    ExitAll();
    behaviourList.shrink_to_fit();
}

}  // namespace Zelk::Scene::Play::Behaviour::Base
