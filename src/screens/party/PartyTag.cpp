/*
 * Shows a party slot as a number on a coloured background. Awake sets the four colours, replacing
 * what the array held, and Initialize picks from them: slot 3 takes entry 2 and shows "3".
 */
#include "screens/party/PartyTag.hpp"

#include <string>

#include <spdlog/spdlog.h>

namespace Zelk::Screens::Party {

namespace {
// Dividing by 255.0f keeps the fraction, so 129 becomes about 0.506.
engine::Color Rgb255(int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

void PartyTag::Awake() {
    backgroundColors = {Rgb255(31, 129, 240), Rgb255(11, 152, 44), Rgb255(255, 199, 71), Rgb255(236, 136, 19)};
}

void PartyTag::Initialize(int partyIndex) {
    if (partyIndex < 1 || partyIndex > static_cast<int>(backgroundColors.size())) {
        spdlog::warn("[PartyTag] no badge for party slot {}", partyIndex);
        return;
    }
    if (auto* image = backgroundImage.Get()) image->color = backgroundColors[partyIndex - 1];
    if (auto* text = numberText.Get()) text->SetText(std::to_string(partyIndex));
}

}  // namespace Zelk::Screens::Party
