#pragma once
// One entry of the world-object table; read with a subtype named by the JSON property "$type".

#include <cstdint>
#include <memory>
#include <string>

#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Network::MetaData {

struct ObjectInfo {
    std::string speakerTextId;
};

struct ObjectType {
    int32_t id = 0;
    std::string nameTextId;
    std::string type;
    std::string modelResource;
    float resourceHeight = 0.0f;
    std::shared_ptr<ObjectInfo> greetingMessage;
    bool warpObject = false;
    std::string thumbnailResource;
    std::string npcJobNameTextId;
    Rpg::Network::Data::NPCJob npcJob = Rpg::Network::Data::NPCJob::NONE;

    virtual ~ObjectType() = default;
};

struct OBJType : ObjectType {};

struct JammerType : ObjectType {};

struct NPCType : ObjectType {
    std::string portraitResource;
};

}  // namespace Zelk::Network::MetaData
