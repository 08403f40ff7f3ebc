/*
 * Waits without blocking, then asks the scene controller for the login scene; with no controller
 * the splash simply stays.
 */
#include "login/scene/SplashScene.hpp"

#include "app/SceneController.hpp"

namespace Zelk::Scene::Splash::Controller {

engine::Task<void> SplashScene::Start() {
    co_await engine::Delay(kDelayMs);
    if (auto* scenes = Zelk::Common::Controller::SceneController::Instance()) {
        scenes->Load(Zelk::Common::Data::Enums::SceneType::Login);
    }
}

}  // namespace Zelk::Scene::Splash::Controller
