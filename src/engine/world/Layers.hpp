#pragma once
// The fixed table of object layers (32 at most) and masks made from their names.
//
//   uint32_t mask = engine::Layers::GetMask({"Collider"});

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kCollider = 8;
    static constexpr int kCharacter = 9;
    static constexpr int kMinimap = 10;
    static constexpr int kRenderTexture = 11;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    // The layer's index, or -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an index without one.
    static std::string_view LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool InMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0; }
};

}  // namespace engine
