#pragma once
// The splash scene's controller: two seconds, then the login scene.
#include "engine/Component.hpp"

namespace Zelk::Scene::Splash::Controller {

class SplashScene : public engine::Component {
public:
    static constexpr int kDelayMs = 2000;

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Scene::Splash::Controller
