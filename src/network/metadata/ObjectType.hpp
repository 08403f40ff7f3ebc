/*
 * Models world objects as a base record with nearly all the data and three subtypes, of which
 * NPCType alone adds a member. The reader chooses the subtype from the tag and fills the inherited
 * fields through the Base alias. There is no Type() method here, so code tells the subtypes apart
 * with a dynamic cast.
 */
#pragma once
// One entry of the world-object table; read with a subtype named by the JSON property "$type".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Network::MetaData {

// Nested record that is reached through ObjectType::greetingMessage and read by the same
// field-list mechanism.
struct ObjectInfo {
    std::string speakerTextId;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ObjectInfo";
    static constexpr auto Fields() {
        return std::make_tuple(Field("speakerTextId", &ObjectInfo::speakerTextId));
    }
};

struct ObjectType {
    int32_t id = 0;
    std::string nameTextId;
    // An ordinary text property called "type"; it is separate from the "$type" tag and plays no
    // part in choosing the subtype.
    std::string type;
    std::string modelResource;
    float resourceHeight = 0.0f;
    // Null when the entry has no greeting, so check it before reading speakerTextId.
    std::shared_ptr<ObjectInfo> greetingMessage;
    bool warpObject = false;
    std::string thumbnailResource;
    std::string npcJobNameTextId;
    // Set explicitly so that an entry without this property reads as having no job.
    Rpg::Network::Data::NPCJob npcJob = Rpg::Network::Data::NPCJob::NONE;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ObjectType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &ObjectType::id),
                               Field("nameTextId", &ObjectType::nameTextId),
                               Field("type", &ObjectType::type),
                               Field("modelResource", &ObjectType::modelResource),
                               Field("resourceHeight", &ObjectType::resourceHeight),
                               Field("greetingMessage", &ObjectType::greetingMessage),
                               Field("warpObject", &ObjectType::warpObject),
                               Field("thumbnailResource", &ObjectType::thumbnailResource),
                               Field("npcJobNameTextId", &ObjectType::npcJobNameTextId),
                               Field("npcJob", &ObjectType::npcJob));
    }

    // Makes dynamic_pointer_cast from ObjectType to a subtype such as NPCType possible.
    virtual ~ObjectType() = default;
};

// Adds no data; the distinct class is itself the information, as it records which tag the entry
// carried.
struct OBJType : ObjectType {
    using Base = ObjectType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.OBJType";
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct JammerType : ObjectType {
    using Base = ObjectType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.JammerType";
    static constexpr auto Fields() { return std::make_tuple(); }
};

struct NPCType : ObjectType {
    std::string portraitResource;

    using Base = ObjectType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.NPCType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("portraitResource", &NPCType::portraitResource));
    }
};

}  // namespace Zelk::Network::MetaData
