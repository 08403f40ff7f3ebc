#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/ItemType/CastType.hpp"

namespace ZelkEditor::Data::DBModels::SkillType {

class SkillType {
public:
    String nameTextId{};
    String descriptionTextId{};
    int32_t coolTimeMillis = 0;
    int32_t consumeMP = 0;
    List<int32_t> actionTypeIds{std::in_place};
    String thumbnailResource{};
    Ref<DBModels::ItemType::CastType> castType = New<DBModels::ItemType::Immediate>();
    String skillSoundResource{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<SkillType, void>(
            Field("nameTextId", &SkillType::nameTextId, TextId()),
            Field("descriptionTextId", &SkillType::descriptionTextId, TextId()),
            Field("coolTimeMillis", &SkillType::coolTimeMillis),
            Field("consumeMP", &SkillType::consumeMP),
            Field("actionTypeIds", &SkillType::actionTypeIds, IdOf(Tables::ActionType)),
            Field("thumbnailResource", &SkillType::thumbnailResource),
            Field("castType", &SkillType::castType),
            Field("skillSoundResource", &SkillType::skillSoundResource));
    }
};

}  // namespace ZelkEditor::Data::DBModels::SkillType
