#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::ItemType {

// The additional data of a rewarded item.
class ItemAdditional {
public:
    Dictionary<int32_t, int32_t> properties{std::in_place};
    int32_t grade = 0;
    int32_t level = 0;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemAdditional, void>(
            Field("properties", &ItemAdditional::properties),
            Field("grade", &ItemAdditional::grade),
            Field("level", &ItemAdditional::level));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ItemType
