/*
 * Plain record for a monster's texts, resources and flags, filled by the meta-data reader through
 * Fields(). The strings there must match the JSON property names exactly, since a property under
 * another name is ignored without an error.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Zelk::Network::MetaData {

// One entry of the monster table.
struct MonsterType {
    int32_t id = 0;
    std::string nameTextId;
    std::string modelResource;
    // Starts at 1 rather than 0, so a monster whose entry omits the height still gets a non-zero
    // one; ObjectType's member of the same name starts at 0.
    float resourceHeight = 1.0f;
    std::string dieSoundResource;
    std::string hitSoundResource;
    bool ore = false;
    bool boss = false;
    std::string thumbnailResource;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.MonsterType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &MonsterType::id),
                               Field("nameTextId", &MonsterType::nameTextId),
                               Field("modelResource", &MonsterType::modelResource),
                               Field("resourceHeight", &MonsterType::resourceHeight),
                               Field("dieSoundResource", &MonsterType::dieSoundResource),
                               Field("hitSoundResource", &MonsterType::hitSoundResource),
                               Field("ore", &MonsterType::ore),
                               Field("boss", &MonsterType::boss),
                               Field("thumbnailResource", &MonsterType::thumbnailResource));
    }
};

}  // namespace Zelk::Network::MetaData
