#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AIType/AIType.hpp"
#include "authoring/models/CommonData/CommonData.hpp"
#include "authoring/models/ItemReward/ItemReward.hpp"

namespace ZelkEditor::Data::DBModels::MonsterType {

class MonsterType {
public:
    String nameTextId{};
    int32_t targetLevel = 0;
    float size = 1;
    String modelResource{};
    float expGainCoef = 1;
    float sightRange = 5;
    float defaultAttackMaxRange = 1;
    String dieSoundResource{};
    float resourceHeight = 1;
    float speed = 0;
    int32_t attackActionId = 1;
    String hitSoundResource{};
    String thumbnailResource{};
    bool ore = false;
    bool boss = false;
    bool invincible = false;
    Ref<DBModels::AIType::AIType> aiType = New<DBModels::AIType::Monster>();
    Dictionary<Enums::MonsterStat, Ref<DBModels::CommonData::Normal>> stats{std::in_place};
    Dictionary<int32_t, int32_t> skills{std::in_place};
    List<Ref<DBModels::ItemReward::ItemReward>> dropItems{std::in_place};

    // Run after the record was read; nothing to repair.
    void OnDeserialized() {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MonsterType, void>(
            Field("nameTextId", &MonsterType::nameTextId, TextId()),
            Field("targetLevel", &MonsterType::targetLevel, ListColumn()),
            Field("size", &MonsterType::size),
            Field("modelResource", &MonsterType::modelResource),
            Field("expGainCoef", &MonsterType::expGainCoef),
            Field("sightRange", &MonsterType::sightRange),
            Field("defaultAttackMaxRange", &MonsterType::defaultAttackMaxRange),
            Field("dieSoundResource", &MonsterType::dieSoundResource),
            Field("resourceHeight", &MonsterType::resourceHeight),
            Field("speed", &MonsterType::speed),
            Field("attackActionId", &MonsterType::attackActionId),
            Field("hitSoundResource", &MonsterType::hitSoundResource),
            Field("thumbnailResource", &MonsterType::thumbnailResource),
            Field("ore", &MonsterType::ore),
            Field("boss", &MonsterType::boss),
            Field("invincible", &MonsterType::invincible),
            Field("aiType", &MonsterType::aiType),
            Field("stats", &MonsterType::stats, Required() | EnumKeyed()),
            Field("skills", &MonsterType::skills, IdOf(Tables::SkillType)),
            Field("dropItems", &MonsterType::dropItems));
    }
};

}  // namespace ZelkEditor::Data::DBModels::MonsterType
