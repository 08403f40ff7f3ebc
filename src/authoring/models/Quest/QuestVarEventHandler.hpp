#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/RPGValue/RPGValue.hpp"

namespace ZelkEditor::Data::DBModels::Quest {

// Base of the family of what a trigger does to a quest variable.
class QuestVarEventHandler : public Serialization::FamilyRoot<QuestVarEventHandler> {
public:
    AUTHORING_FAMILY_BASE(QuestVarEventHandler);

    static constexpr std::string_view TypeName = "QuestVarEventHandler";
    static constexpr auto Fields() { return Serialization::FieldsOf<QuestVarEventHandler, void>(); }
};

class Add : public Serialization::Derive<Add, QuestVarEventHandler> {
public:
    Ref<DBModels::RPGValue::RPGValue> value = New<DBModels::RPGValue::Int>();

    static constexpr std::string_view TypeName = "Add";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Add, QuestVarEventHandler>(
            Field("value", &Add::value));
    }
};

class Mult : public Serialization::Derive<Mult, QuestVarEventHandler> {
public:
    float value = 0;

    static constexpr std::string_view TypeName = "Mult";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Mult, QuestVarEventHandler>(
            Field("value", &Mult::value));
    }
};

class RPGValue : public Serialization::Derive<RPGValue, QuestVarEventHandler> {
public:
    Ref<DBModels::RPGValue::RPGValue> value{};
    String eventFilter{};

    static constexpr std::string_view TypeName = "RPGValue";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<RPGValue, QuestVarEventHandler>(
            Field("value", &RPGValue::value),
            Field("eventFilter", &RPGValue::eventFilter));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Quest
