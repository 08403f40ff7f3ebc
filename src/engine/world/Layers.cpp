/*
 * Looks layers up in a small constant table by linear scan, in either direction, and builds bit
 * masks from names.
 */
#include "engine/world/Layers.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

// The indices have gaps (3, 6 and 7 have no entry), so lookups compare the stored index, not the
// array position.
constexpr std::array<std::pair<int, std::string_view>, 9> kTable = {{
    {Layers::kDefault, "Default"},
    {Layers::kTransparentFX, "TransparentFX"},
    {Layers::kIgnoreRaycast, "Ignore Raycast"},
    {Layers::kWater, "Water"},
    {Layers::kUI, "UI"},
    {Layers::kCollider, "Collider"},
    {Layers::kCharacter, "Character"},
    {Layers::kMinimap, "Minimap"},
    {Layers::kRenderTexture, "RenderTexture"},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [index, layerName] : kTable)
        if (layerName == name) return index;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    for (const auto& [index, layerName] : kTable)
        if (index == layer) return layerName;
    return {};
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // The check keeps -1 from becoming a shift count. "Collider" and "Character" give 256 |
        // 512 = 768.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
