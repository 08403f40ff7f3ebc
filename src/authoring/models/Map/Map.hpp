#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/ItemReward/ItemReward.hpp"
#include "authoring/models/Spawner/Spawner.hpp"
#include "network/metadata/MapTheme.hpp"

namespace ZelkEditor::Data::DBModels::Map {

class Map {
public:
    int32_t width = 0;
    int32_t height = 0;
    String nameTextId = "";
    int32_t decreaseWaterCount = -1;
    Zelk::Network::MetaData::MapTheme mapTheme = Zelk::Network::MetaData::MapTheme::FOREST;
    int32_t themeLevel = 0;
    Enums::RoomType roomType = Enums::RoomType::NORMAL;
    int32_t supplyRewardLevel = 0;
    List<Ref<DBModels::ItemReward::ItemReward>> supplyRewardList{std::in_place};
    List<Ref<DBModels::Spawner::Spawner>> spawners{std::in_place};
    int32_t northPortalMapId = -1;
    int32_t northPortalLevel = 0;
    int32_t westPortalMapId = -1;
    int32_t westPortalLevel = 0;
    int32_t eastPortalMapId = -1;
    int32_t eastPortalLevel = 0;
    int32_t southPortalMapId = -1;
    int32_t southPortalLevel = 0;
    int32_t colIndex = 1000000;
    int32_t rowIndex = 1000000;
    String textureResource = "";

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Map, void>(
            Field("width", &Map::width),
            Field("height", &Map::height),
            Field("nameTextId", &Map::nameTextId, TextId()),
            Field("decreaseWaterCount", &Map::decreaseWaterCount),
            Field("mapTheme", &Map::mapTheme),
            Field("themeLevel", &Map::themeLevel),
            Field("roomType", &Map::roomType),
            Field("supplyRewardLevel", &Map::supplyRewardLevel),
            Field("supplyRewardList", &Map::supplyRewardList),
            Field("spawners", &Map::spawners),
            Field("northPortalMapId", &Map::northPortalMapId, IdOf(Tables::Map)),
            Field("northPortalLevel", &Map::northPortalLevel),
            Field("westPortalMapId", &Map::westPortalMapId, IdOf(Tables::Map)),
            Field("westPortalLevel", &Map::westPortalLevel),
            Field("eastPortalMapId", &Map::eastPortalMapId, IdOf(Tables::Map)),
            Field("eastPortalLevel", &Map::eastPortalLevel),
            Field("southPortalMapId", &Map::southPortalMapId, IdOf(Tables::Map)),
            Field("southPortalLevel", &Map::southPortalLevel),
            Field("colIndex", &Map::colIndex),
            Field("rowIndex", &Map::rowIndex),
            Field("textureResource", &Map::textureResource));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Map
