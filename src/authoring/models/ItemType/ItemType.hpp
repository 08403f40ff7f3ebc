#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/ItemType/CastType.hpp"
#include "authoring/models/AttackType/SpecialEffectType.hpp"
#include "authoring/models/ItemReward/ItemReward.hpp"
#include "authoring/models/Condition/Condition.hpp"

namespace ZelkEditor::Data::DBModels::ItemType {

class ItemType {
public:
    String nameTextId{};
    String descriptionTextId{};
    Rpg::Network::Data::ItemCategory itemCategory = Rpg::Network::Data::ItemCategory::CONSUMABLE;
    List<Enums::ItemAttribute> itemAttributes{std::in_place};
    Ref<DBModels::Condition::Condition> useCondition{};
    Ref<DBModels::Condition::Condition> equipCondition{};
    Ref<DBModels::Condition::Condition> equipMonsterCondition{};
    List<int32_t> actionTypeIds{std::in_place};
    bool cash = false;
    int32_t rare = 0;
    int32_t slotMaxCount = 1;
    Enums::GradeType defaultGrade = Enums::GradeType::NORMAL;
    bool cube = false;
    String thumbnailResource = "";
    String useSoundResource = "";
    String equipmentResource = "";
    bool transformable = false;
    bool consumable = false;
    bool sellable = false;
    bool ownable = true;
    int32_t price = 0;
    Enums::PriceType priceType = Enums::PriceType::MONEY;
    Ref<CastType> castType = New<Immediate>();
    int32_t coolTimeMillis = 0;
    int32_t defaultAttackTypeId = 0;
    List<Ref<DBModels::AttackType::SpecialEffectType>> effects{std::in_place};
    Dictionary<Rpg::Network::Data::ItemProperty, int32_t> standardProperties{std::in_place};
    Dictionary<Rpg::Network::Data::ItemProperty, bool> additionalProperties{std::in_place};
    Dictionary<Enums::ItemMaterials, int32_t> standardMaterials{std::in_place};
    Dictionary<int32_t, int32_t> standardSkills{std::in_place};
    List<Ref<DBModels::ItemReward::ItemReward>> transformRewardList{std::in_place};

    // Run before the record is written and after it was read; nothing to do.
    void OnSerializing() const {}
    void OnDeserialized() {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemType, void>(
            Field("nameTextId", &ItemType::nameTextId, TextId()),
            Field("descriptionTextId", &ItemType::descriptionTextId, TextId()),
            Field("itemCategory", &ItemType::itemCategory, Required()),
            Field("itemAttributes", &ItemType::itemAttributes),
            Field("useCondition", &ItemType::useCondition),
            Field("equipCondition", &ItemType::equipCondition),
            Field("equipMonsterCondition", &ItemType::equipMonsterCondition),
            Field("actionTypeIds", &ItemType::actionTypeIds, IdOf(Tables::ActionType)),
            Field("cash", &ItemType::cash),
            Field("rare", &ItemType::rare),
            Field("slotMaxCount", &ItemType::slotMaxCount),
            Field("defaultGrade", &ItemType::defaultGrade),
            Field("cube", &ItemType::cube),
            Field("thumbnailResource", &ItemType::thumbnailResource),
            Field("useSoundResource", &ItemType::useSoundResource),
            Field("equipmentResource", &ItemType::equipmentResource),
            Field("transformable", &ItemType::transformable),
            Field("consumable", &ItemType::consumable),
            Field("sellable", &ItemType::sellable),
            Field("ownable", &ItemType::ownable),
            Field("price", &ItemType::price),
            Field("priceType", &ItemType::priceType),
            Field("castType", &ItemType::castType),
            Field("coolTimeMillis", &ItemType::coolTimeMillis),
            Field("defaultAttackTypeId", &ItemType::defaultAttackTypeId, IdOf(Tables::AttackType)),
            Field("effects", &ItemType::effects),
            Field("standardProperties", &ItemType::standardProperties, EnumKeyed()),
            Field("additionalProperties", &ItemType::additionalProperties, EnumKeyed()),
            Field("standardMaterials", &ItemType::standardMaterials, EnumKeyed()),
            Field("standardSkills", &ItemType::standardSkills, IdOf(Tables::SkillType)),
            Field("transformRewardList", &ItemType::transformRewardList));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ItemType
