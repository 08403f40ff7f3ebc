/*
 * Describes a buff as one plain record: its texts, how long it lasts and the numbers it changes,
 * listed for the serializer in Fields().
 */
#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::BuffType {

class BuffType {
public:
    String nameTextId = "";
    String descriptionTextId = "";
    // In milliseconds, so 1500 stands for one and a half seconds.
    int32_t durationMillis = 0;
    bool passive = false;
    // Two levels deep: a property leads to a map from coefficient to number. Both levels are keyed
    // by enums, hence EnumKeyed2 and not the EnumKeyed used for flat maps.
    Dictionary<Enums::BuffProperty, Zelk::Network::OrderedMap<Enums::StatCoef, float>> buffProperties{std::in_place};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<BuffType, void>(
            Field("nameTextId", &BuffType::nameTextId, TextId()),
            Field("descriptionTextId", &BuffType::descriptionTextId, TextId()),
            Field("durationMillis", &BuffType::durationMillis),
            Field("passive", &BuffType::passive),
            Field("buffProperties", &BuffType::buffProperties, EnumKeyed2()));
    }
};

}  // namespace ZelkEditor::Data::DBModels::BuffType
