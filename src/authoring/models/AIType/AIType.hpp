/*
 * Defines behaviour kinds that carry no data, so a record says which behaviour it means by its
 * class alone. Each kind joins the family through Derive, gives its own TypeName and names AIType
 * as the base of its field list.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::AIType {

// Base of the family of monster behaviour kinds.
class AIType : public Serialization::FamilyRoot<AIType> {
public:
    AUTHORING_FAMILY_BASE(AIType);

    static constexpr std::string_view TypeName = "AIType";
    // void in the base position marks the root: there is no parent class whose fields would be
    // added.
    static constexpr auto Fields() { return Serialization::FieldsOf<AIType, void>(); }
};

class Monster : public Serialization::Derive<Monster, AIType> {
public:
    static constexpr std::string_view TypeName = "Monster";
    static constexpr auto Fields() { return Serialization::FieldsOf<Monster, AIType>(); }
};

class NoSkill : public Serialization::Derive<NoSkill, AIType> {
public:
    static constexpr std::string_view TypeName = "NoSkill";
    static constexpr auto Fields() { return Serialization::FieldsOf<NoSkill, AIType>(); }
};

class CastOnly : public Serialization::Derive<CastOnly, AIType> {
public:
    static constexpr std::string_view TypeName = "CastOnly";
    static constexpr auto Fields() { return Serialization::FieldsOf<CastOnly, AIType>(); }
};

}  // namespace ZelkEditor::Data::DBModels::AIType
