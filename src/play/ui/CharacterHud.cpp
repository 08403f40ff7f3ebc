/*
 * Turns hit points into a bar fraction: 30 of 120 fills 0.25, and 150 of 120 is held at 1.
 */
#include "play/ui/CharacterHud.hpp"

#include <algorithm>

namespace Zelk::Scene::Play::UI {

float CharacterHud::Fill(float value, float max) {
    if (max <= 0) return 1.0f;
    return std::clamp(value / max, 0.0f, 1.0f);
}

void CharacterHud::SetHpSlider(float hp, float maxHp) {
    if (auto* image = hpImage.Get()) image->SetFillAmount(Fill(hp, maxHp));
}

}  // namespace Zelk::Scene::Play::UI
