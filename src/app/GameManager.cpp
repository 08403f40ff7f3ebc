/*
 * Awake keeps a lone instance alive across scene loads and destroys a duplicate.
 */
#include "app/GameManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/localization/Localization.hpp"

namespace Zelk {

void GameManager::Awake() {
    if (engine::CountObjectsOfType<GameManager>() >= 2) {
        engine::Destroy(gameObject());
        // Leaving here keeps the duplicate from being made persistent.
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    engine::Localization::SetCurrentLanguage(kLanguage);
}

}  // namespace Zelk
