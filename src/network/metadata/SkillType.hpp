/*
 * Describes one skill as a plain struct of defaulted members, together with a compile-time list
 * that pairs a field name with each of them. ResourceLoader holds the decoded entries in
 * skillTypes, and ZelkExtension::ToSkillType finds one there by its id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/metadata/CastType.hpp"

namespace Zelk::Network::MetaData {

// One entry of the skill table.
struct SkillType {
    int32_t id = 0;
    std::string nameTextId;
    std::string descriptionTextId;
    int32_t coolTimeMillis = 0;
    int32_t consumeMP = 0;
    std::vector<int32_t> actionTypeIds;
    float maxRange = 0.0f;
    std::string thumbnailResource;
    std::string skillSoundResource;
    // Null until something sets it, so check it before use; copies of a SkillType share the one
    // CastType.
    std::shared_ptr<CastType> castType;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.SkillType";
    // A new member also needs an entry here, since a member left out is invisible to code that
    // walks this list.
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &SkillType::id),
                               Field("nameTextId", &SkillType::nameTextId),
                               Field("descriptionTextId", &SkillType::descriptionTextId),
                               Field("coolTimeMillis", &SkillType::coolTimeMillis),
                               Field("consumeMP", &SkillType::consumeMP),
                               Field("actionTypeIds", &SkillType::actionTypeIds),
                               Field("maxRange", &SkillType::maxRange),
                               Field("thumbnailResource", &SkillType::thumbnailResource),
                               Field("skillSoundResource", &SkillType::skillSoundResource),
                               Field("castType", &SkillType::castType));
    }
};

}  // namespace Zelk::Network::MetaData
