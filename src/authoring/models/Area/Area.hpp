/*
 * Stores a rectangle as two corner positions, and each constructor gives both corners an object.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/CommonData/CommonData.hpp"

namespace ZelkEditor::Data::DBModels::Area {

// A rectangle of map tiles.
class Area {
public:
    Ref<DBModels::CommonData::Position> startPos = New<DBModels::CommonData::Position>();
    // The end tile belongs to the area: a map of 100 by 50 tiles gets (99, 49) from the
    // constructor with sizes, which replaces this initialiser and leaves startPos at its default.
    Ref<DBModels::CommonData::Position> endPos = New<DBModels::CommonData::Position>();

    Area() = default;
    // The whole map: (0, 0) to (mapWidth - 1, mapHeight - 1).
    Area(int32_t mapWidth, int32_t mapHeight)
        : endPos(New<CommonData::Position>(mapWidth - 1, mapHeight - 1)) {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Area, void>(
            Field("startPos", &Area::startPos),
            Field("endPos", &Area::endPos));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Area
