/*
 * Turns a scene type into a scene name, keeps the request's record and hands the name to the
 * engine's loader.
 */
#include "app/SceneController.hpp"

#include <fmt/format.h>

#include "engine/Scene.hpp"

namespace Zelk::Common::Controller {

using Zelk::Common::Data::Enums;

std::string SceneController::SceneName(Enums::SceneType sceneType) {
    return fmt::format("{0}Scene", Zelk::Common::Data::SceneTypeName(sceneType));
}

void SceneController::Load(Enums::SceneType sceneType) {
    auto data = std::make_shared<Zelk::Common::Data::SceneData>();
    data->SceneType = sceneType;
    Load(std::move(data));
}

void SceneController::Load(std::shared_ptr<Zelk::Common::Data::SceneData> data) {
    // A null record changes nothing: the earlier record stays and no load starts.
    if (!data) return;
    sceneData_ = data;
    engine::SceneManager::LoadScene(SceneName(data->SceneType));
}

}  // namespace Zelk::Common::Controller
