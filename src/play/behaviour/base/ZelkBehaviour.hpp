#pragma once
// A reaction of a world object: attached to its member's controller, told when it starts
// (Enter), refreshed with new data (Refresh), stepped in the frame, fixed-step and late passes,
// and told when it ends (Exit). Behaviours are shared: the controller's list and whoever is
// running one of its calls hold it, so a behaviour may remove itself from inside its own call.

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace Zelk::Scene::Play::Behaviour::Base {

class ZelkBehaviourController;

// The data of Enter and Refresh; each behaviour names its positions with a nested enum Data.
using BehaviourData = std::vector<std::any>;

class ZelkBehaviour {
public:
    virtual ~ZelkBehaviour() = default;
    ZelkBehaviour(const ZelkBehaviour&) = delete;
    ZelkBehaviour& operator=(const ZelkBehaviour&) = delete;

    virtual void Enter(ZelkBehaviourController& /*root*/, const BehaviourData& /*data*/) {}
    virtual void Refresh(const BehaviourData& /*data*/) {}
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}
    virtual void Exit() {}

protected:
    ZelkBehaviour() = default;

private:
    friend class ZelkBehaviourController;
    bool exited_ = false;  // Exit ran; it never runs twice
};

// Position `index` of a data array as a T, or null (logged) when it is missing or of another
// type; the caller then skips its call.
template <class T, class E>
const T* DataAt(const BehaviourData& data, E index, std::string_view behaviour) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= data.size()) {
        spdlog::error("{}: data position {} is missing", behaviour, i);
        return nullptr;
    }
    const T* value = std::any_cast<T>(&data[i]);
    if (value == nullptr) {
        spdlog::error("{}: data position {} holds a value of another type", behaviour, i);
    }
    return value;
}

}  // namespace Zelk::Scene::Play::Behaviour::Base
