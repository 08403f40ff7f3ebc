/*
 * Defines what the interaction steps have in common: links to following steps, an optional
 * condition, the triggers and a few flags. Steps refer to each other by row id rather than by
 * handle, so they form a graph that may contain loops, and code that follows the links has to
 * guard against endless walks. After a read, OnDeserialized repairs the trigger list, so later
 * code can go through it without a null test.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Quest/RpgTrigger.hpp"

namespace ZelkEditor::Data::DBModels::Interaction {

class TriggerHandler {
public:
    // Marked as required, yet null in a handler built in code, so whoever creates one has to set
    // it.
    Ref<DBModels::Quest::RpgTrigger> trigger{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<TriggerHandler, void>(
            Field("trigger", &TriggerHandler::trigger, Required()));
    }
};

// Base of the interaction family: a step that objects and quests run. A null `triggers` read from
// JSON becomes an empty list.
class Interaction : public Serialization::FamilyRoot<Interaction> {
public:
    AUTHORING_FAMILY_BASE(Interaction);

    // This link and elseResultId both point into the Interaction table and both start at -1.
    int32_t resultId = -1;
    int32_t elseResultId = -1;
    Ref<DBModels::Condition::Condition> condition{};
    List<Ref<TriggerHandler>> triggers{std::in_place};
    bool allowParallel = false;
    bool root = true;
    bool forcePending = false;
    String nameTextId{};

    // Static, so it belongs to the class and not to a record, and it is not among the Fields()
    // that are stored.
    static constexpr OtherEditorOpen ClassMark{OtherEditorOpen::OtherEditorOpenType::MetaData_HelperEditor,
                                               Common::Enums::MetaDataHelperEditor::InteractionTree};

    // Run after the object was read.
    void OnDeserialized() {
        // Replaces a null list alone; a list that was read, even an empty one, is kept as it is.
        // Entries inside the list are not checked.
        if (!triggers) triggers.emplace();
    }

    static constexpr std::string_view TypeName = "Interaction";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Interaction, void>(
            Field("resultId", &Interaction::resultId, IdOf(Tables::Interaction)),
            Field("elseResultId", &Interaction::elseResultId, IdOf(Tables::Interaction)),
            Field("condition", &Interaction::condition),
            Field("triggers", &Interaction::triggers),
            Field("allowParallel", &Interaction::allowParallel),
            Field("root", &Interaction::root),
            Field("forcePending", &Interaction::forcePending),
            Field("nameTextId", &Interaction::nameTextId, TextId()));
    }
};

}  // namespace ZelkEditor::Data::DBModels::Interaction
