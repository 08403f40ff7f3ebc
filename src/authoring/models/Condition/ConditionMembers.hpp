/*
 * Defines the kinds of test that a condition field can hold. And, Or and Not contain further
 * conditions, so tests form a tree; the other classes are its leaves and name a quest, an item, a
 * map or two values to compare. The classes hold data and do no evaluating themselves. Each states
 * its TypeName and its own fields, and it must also stand in the family's member list for its
 * "$type" to be found.
 */
#pragma once
// The members of the condition family.

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Condition/Condition.hpp"
#include "authoring/models/RPGValue/RPGValue.hpp"

namespace ZelkEditor::Data::DBModels::Condition {

class And : public Serialization::Derive<And, Condition> {
public:
    // Holds handles to the base type, so an entry may itself be an And, Or or Not. For example, "A
    // and (B or not C)" is an And with two entries, the second an Or whose second entry is a Not.
    // The list starts present and empty.
    List<Ref<Condition>> conditions{std::in_place};

    static constexpr std::string_view TypeName = "And";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<And, Condition>(
            Field("conditions", &And::conditions));
    }
};

// Stored exactly like And; the type name alone decides how the list is to be combined, so it must
// not be changed in existing data.
class Or : public Serialization::Derive<Or, Condition> {
public:
    List<Ref<Condition>> conditions{std::in_place};

    static constexpr std::string_view TypeName = "Or";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Or, Condition>(
            Field("conditions", &Or::conditions));
    }
};

class Not : public Serialization::Derive<Not, Condition> {
public:
    // A single operand instead of a list, and null until set, so code that walks the tree has to
    // check it before descending.
    Ref<Condition> condition{};

    static constexpr std::string_view TypeName = "Not";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Not, Condition>(
            Field("condition", &Not::condition));
    }
};

class QuestStatus : public Serialization::Derive<QuestStatus, Condition> {
public:
    // The default -1 differs from the 0 that MapId uses for its id, so there is no one default by
    // which to recognize an id that was not set.
    int32_t questId = -1;
    int32_t status = 0;

    static constexpr std::string_view TypeName = "QuestStatus";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestStatus, Condition>(
            Field("questId", &QuestStatus::questId, IdOf(Tables::Quest)),
            Field("status", &QuestStatus::status));
    }
};

// Names a quest and nothing more, while QuestStatus also stores the status to test for.
class QuestStart : public Serialization::Derive<QuestStart, Condition> {
public:
    int32_t questId = -1;

    static constexpr std::string_view TypeName = "QuestStart";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestStart, Condition>(
            Field("questId", &QuestStart::questId, IdOf(Tables::Quest)));
    }
};

class QuestFinish : public Serialization::Derive<QuestFinish, Condition> {
public:
    int32_t questId = -1;

    static constexpr std::string_view TypeName = "QuestFinish";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<QuestFinish, Condition>(
            Field("questId", &QuestFinish::questId, IdOf(Tables::Quest)));
    }
};

class HasItem : public Serialization::Derive<HasItem, Condition> {
public:
    int32_t itemTypeId = -1;
    Enums::CompareType compareType = Enums::CompareType::EQ;

    static constexpr std::string_view TypeName = "HasItem";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<HasItem, Condition>(
            Field("itemTypeId", &HasItem::itemTypeId, IdOf(Tables::ItemType)),
            Field("compareType", &HasItem::compareType));
    }
};

class Compare : public Serialization::Derive<Compare, Condition> {
public:
    // Both operands are value records of the RPGValue family, so a constant can be compared with a
    // computed value. They start as null, and both must be set before the comparison has a
    // meaning.
    Ref<DBModels::RPGValue::RPGValue> left{};
    // Equality is the default, so a fresh comparison with 5 on the left and 5 on the right
    // describes a test that holds.
    Enums::CompareType compareType = Enums::CompareType::EQ;
    Ref<DBModels::RPGValue::RPGValue> right{};

    static constexpr std::string_view TypeName = "Compare";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Compare, Condition>(
            Field("left", &Compare::left),
            Field("compareType", &Compare::compareType),
            Field("right", &Compare::right));
    }
};

// The RPGValue family has a class of the same name. The two do not clash, because each lives in
// its own namespace and is looked up in its own family.
class MapId : public Serialization::Derive<MapId, Condition> {
public:
    int32_t mapId = 0;

    static constexpr std::string_view TypeName = "MapId";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MapId, Condition>(
            Field("mapId", &MapId::mapId, IdOf(Tables::Map)));
    }
};

// Has no operands, so its type name is all that is stored.
class Test : public Serialization::Derive<Test, Condition> {
public:
    static constexpr std::string_view TypeName = "Test";
    static constexpr auto Fields() { return Serialization::FieldsOf<Test, Condition>(); }
};

}  // namespace ZelkEditor::Data::DBModels::Condition
