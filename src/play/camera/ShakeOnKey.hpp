#pragma once
// A test control: a click of its button shakes the given transform with the given settings.

#include <memory>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "play/camera/ShakeTransform.hpp"

namespace Zelk::Scene::Play {

class ShakeOnKey : public engine::Component {
public:
    engine::Handle<engine::Button> btn;
    engine::Handle<ShakeTransform> st;
    std::shared_ptr<ShakeTransformEventData> data;

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Scene::Play
