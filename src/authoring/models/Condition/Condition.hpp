#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::Condition {

// Base of the condition family: a test the game evaluates; each member holds what one kind is made of.
class Condition : public Serialization::FamilyRoot<Condition> {
public:
    AUTHORING_FAMILY_BASE(Condition);

    static constexpr std::string_view TypeName = "Condition";
    static constexpr auto Fields() { return Serialization::FieldsOf<Condition, void>(); }
};

}  // namespace ZelkEditor::Data::DBModels::Condition
