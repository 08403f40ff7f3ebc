#include "screens/PlayScreensSetup.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "play/PlaySceneSetup.hpp"
#include "screens/hud/UserHudTemplate.hpp"
#include "screens/party/PartyManager.hpp"

namespace Zelk::Screens {

void BuildPlayScreens() {
    Hud::RegisterUserHudTemplate();
    engine::GameObject::Create("PartyManager").AddComponent<Party::PartyManager>();
}

void RegisterPlayScene() {
    engine::SceneManager::Register("PlayScene", [] {
        Zelk::Scene::Play::BuildPlayWorld(&Zelk::Scene::Play::BuildPlaySceneUI());
        BuildPlayScreens();
    });
}

}  // namespace Zelk::Screens
