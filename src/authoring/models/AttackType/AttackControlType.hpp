/*
 * Links an attack to a follow-up attack by id and adds the target choice, base position, delay and
 * repeat count for casting it.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/AttackTargetType.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

// A follow-up attack: where and how often it is cast.
class AttackControlType {
public:
    // Starts without a target type, unlike members initialised with New, so code that reads a new
    // record must expect it to be empty.
    Ref<AttackTargetType> attackTargetType{};
    Enums::AttackBasePosition attackBasePosition = Enums::AttackBasePosition::CASTER;
    int32_t preDelayMillis = 0;
    int32_t repeatCount = 1;
    // Refers to a row of the AttackType table; -1 is also the id an IntIDModel row starts with, so
    // it names no chosen attack yet.
    int32_t attackTypeId = -1;
    Enums::AttackDeriveType deriveType = Enums::AttackDeriveType::SAMETIME;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<AttackControlType, void>(
            Field("attackTargetType", &AttackControlType::attackTargetType),
            Field("attackBasePosition", &AttackControlType::attackBasePosition),
            Field("preDelayMillis", &AttackControlType::preDelayMillis),
            Field("repeatCount", &AttackControlType::repeatCount),
            Field("attackTypeId", &AttackControlType::attackTypeId, IdOf(Tables::AttackType)),
            Field("deriveType", &AttackControlType::deriveType));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
