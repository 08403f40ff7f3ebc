#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Quest/QuestVarEventHandler.hpp"
#include "authoring/models/Quest/RpgTrigger.hpp"

namespace ZelkEditor::Data::DBModels::Quest {

// One trigger of a quest variable with what it does to the variable.
class QuestVarTriggerHandler {
public:
    Ref<RpgTrigger> trigger{};
    Ref<QuestVarEventHandler> handler{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestVarTriggerHandler, void>(
            Field("trigger", &QuestVarTriggerHandler::trigger, Required()),
            Field("handler", &QuestVarTriggerHandler::handler, Required()));
    }
};

class QuestVar {
public:
    String editorLabel = "";
    int32_t id = 0;
    Ref<DBModels::RPGValue::RPGValue> initialValue = New<DBModels::RPGValue::Int>();
    List<Ref<QuestVarTriggerHandler>> triggers{std::in_place};
    bool serverOnly = false;
    bool preserve = false;
    bool clearOnRevive = false;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestVar, void>(
            Field("editorLabel", &QuestVar::editorLabel, Required()),
            Field("id", &QuestVar::id),
            Field("initialValue", &QuestVar::initialValue),
            Field("triggers", &QuestVar::triggers),
            Field("serverOnly", &QuestVar::serverOnly),
            Field("preserve", &QuestVar::preserve),
            Field("clearOnRevive", &QuestVar::clearOnRevive));
    }
};

class QuestGoal {
public:
    String goalTextId{};
    String iconResource{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestGoal, void>(
            Field("goalTextId", &QuestGoal::goalTextId, TextId()),
            Field("iconResource", &QuestGoal::iconResource));
    }
};

class Quest {
public:
    String nameTextId = "";
    Ref<DBModels::Condition::Condition> startCondition{};
    Ref<DBModels::Condition::Condition> finishCondition{};
    bool clearOnRevive = false;
    String descriptionTextId{};
    String finishDescriptionTextId{};
    int32_t locationMapId = 0;
    int32_t objectTypeId = 0;
    Ref<QuestVar> defaultVar = New<QuestVar>();
    List<Ref<QuestGoal>> goals{std::in_place};
    List<Ref<QuestVar>> vars{std::in_place};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Quest, void>(
            Field("nameTextId", &Quest::nameTextId, Required() | TextId()),
            Field("startCondition", &Quest::startCondition),
            Field("finishCondition", &Quest::finishCondition),
            Field("clearOnRevive", &Quest::clearOnRevive),
            Field("descriptionTextId", &Quest::descriptionTextId, TextId()),
            Field("finishDescriptionTextId", &Quest::finishDescriptionTextId, TextId()),
            Field("locationMapId", &Quest::locationMapId, IdOf(Tables::Map)),
            Field("objectTypeId", &Quest::objectTypeId, IdOf(Tables::ObjectType)),
            Field("defaultVar", &Quest::defaultVar),
            Field("goals", &Quest::goals),
            Field("vars", &Quest::vars));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Quest
