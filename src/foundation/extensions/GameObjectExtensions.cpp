#include "foundation/extensions/GameObjectExtensions.hpp"

namespace Quorlo::Common::Extensions {

void GameObjectExtensions::SetActiveAll(std::span<engine::GameObject* const> objects, bool isActive) {
    for (engine::GameObject* object : objects) {
        if (object != nullptr) {
            object->SetActive(isActive);
        }
    }
}

}  // namespace Quorlo::Common::Extensions
