#pragma once
// Switches between the client's scenes by scene type ("SplashScene", "LoginScene",
// "PlayScene"); the switch happens at the engine's next load point.

#include <memory>
#include <string>

#include "foundation/util/PersistentSingleton.hpp"
#include "ui/data/Enums.hpp"

namespace Zelk::Common::Data {
struct SceneData {
    Enums::SceneType SceneType = Enums::SceneType::Splash;
};
}  // namespace Zelk::Common::Data

namespace Zelk::Common::Controller {

class SceneController : public Zelk::Common::Util::PersistentSingleton<SceneController> {
public:
    // "{0}Scene" with the type's name.
    static std::string SceneName(Zelk::Common::Data::Enums::SceneType sceneType);

    void Load(Zelk::Common::Data::Enums::SceneType sceneType);
    void Load(std::shared_ptr<Zelk::Common::Data::SceneData> data);

    // The record of the last requested scene, or null.
    const std::shared_ptr<Zelk::Common::Data::SceneData>& SceneData() const { return sceneData_; }

private:
    std::shared_ptr<Zelk::Common::Data::SceneData> sceneData_;
};

}  // namespace Zelk::Common::Controller
