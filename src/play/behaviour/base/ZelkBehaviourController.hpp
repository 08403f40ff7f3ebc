#pragma once
// The component of a world object that carries its behaviours: at most one of each exact
// runtime type (a subclass of T is not "of type T"), stepped in list order in the engine's
// three passes. Destroying the object ends every behaviour once, in list order.
//
//   auto move = member.AddBehaviour<MoveBehaviour>({base, velocity});
//   member.RefreshBehaviour<MoveBehaviour>({base, glm::vec3(0)});
//   if (auto die = member.GetBehaviour<UserDieBehaviour>()) die->PreLeaveCharacter();

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Component.hpp"
#include "play/behaviour/base/ZelkBehaviour.hpp"

namespace Zelk::Scene::Play::Behaviour::Base {

class ZelkBehaviourController : public engine::Component {
public:
    using BehaviourPtr = std::shared_ptr<ZelkBehaviour>;

    // The present behaviour of type T (no Enter, `data` dropped), or a new one appended and
    // then entered; the new one is returned also when its Enter removed it again.
    template <class T>
    std::shared_ptr<T> AddBehaviour(const BehaviourData& data = {}) {
        if (auto present = GetBehaviour<T>()) return present;
        auto behaviour = std::make_shared<T>();
        behaviourList.push_back(behaviour);
        behaviour->Enter(*this, data);
        return behaviour;
    }

    template <class T>
    std::shared_ptr<T> GetBehaviour() const {
        for (const auto& b : behaviourList) {
            if (typeid(*b) == typeid(T)) return std::static_pointer_cast<T>(b);
        }
        return nullptr;
    }

    template <class T>
    bool HasBehaviour() const {
        return GetBehaviour<T>() != nullptr;
    }

    // Refresh of the behaviour of type T; nothing when there is none.
    template <class T>
    void RefreshBehaviour(const BehaviourData& data = {}) {
        if (auto b = GetBehaviour<T>()) b->Refresh(data);
    }

    template <class T>
    void RemoveBehaviour() {
        if (auto b = GetBehaviour<T>()) RemoveBehaviour(*b);
    }
    // Exit, then out of the list; nothing (no Exit) when the list does not hold this instance.
    void RemoveBehaviour(ZelkBehaviour& behaviour);
    // Exit of each in list order, then the list is cleared; the member stays.
    void RemoveAllBehaviour();

    const std::vector<BehaviourPtr>& Behaviours() const { return behaviourList; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // Ends every behaviour; kinds that add their own steps call this first.
    void OnDestroy() override;

    std::vector<BehaviourPtr> behaviourList;

private:
    static void RunExit(ZelkBehaviour& behaviour);
    void ExitAll();
};

}  // namespace Zelk::Scene::Play::Behaviour::Base
