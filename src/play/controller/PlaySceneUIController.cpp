#include "play/controller/PlaySceneUIController.hpp"

namespace Zelk::Scene::Play::Controller {

void PlaySceneUIController::Awake() {
    PlaySceneServices::SetHudProvider([]() -> IPlaySceneHud* {
        return engine::FindFirstObjectOfType<PlaySceneUIController>();
    });
}

void PlaySceneUIController::OnDestroy() {
    PlaySceneServices::SetHudProvider({});
    Singleton::OnDestroy();
}

}  // namespace Zelk::Scene::Play::Controller
