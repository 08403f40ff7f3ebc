#include "login/StartupScenes.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace Zelk::Scene {

void RegisterStartupScenes() {
    if (!engine::SceneManager::IsRegistered(kFirstScene)) {
        engine::SceneManager::Register(kFirstScene, [] { engine::GameObject::Create(kFirstScene); });
    }
}

}  // namespace Zelk::Scene
