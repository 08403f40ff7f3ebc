/*
 * Gathers small value records that other models embed or point to: messages, positions, choices,
 * requirements and the identifying data of table rows. They stand alone, with void as the base in
 * Fields(), so they have no type name and are read as exactly the type a field declares.
 * Conditions are held through the base of their family, which lets a record here carry a nested
 * test without including the member classes.
 */
#pragma once
// Records shared by several tables.

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Condition/Condition.hpp"
#include "authoring/models/RPGValue/RPGValue.hpp"

namespace ZelkEditor::Data::DBModels::CommonData {

class Normal {
public:
    // The defaults, mean 0 and deviation 1, are those of the standard normal distribution.
    double mean = 0;
    double stddev = 1;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Normal, void>(
            Field("mean", &Normal::mean),
            Field("stddev", &Normal::stddev));
    }
};

class PlayerMessage {
public:
    String messageTextId{};
    String speakerTextId{};
    // The speaker is linked by a row id of the ObjectType table, separately from speakerTextId;
    // nothing in this record keeps the two in step.
    int32_t speakerObjectTypeId = 0;
    String resource{};
    Enums::MessageType messageType = Enums::MessageType::PLAYER;
    Enums::Emotion emotion = Enums::Emotion::NORMAL;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<PlayerMessage, void>(
            Field("messageTextId", &PlayerMessage::messageTextId, TextId()),
            Field("speakerTextId", &PlayerMessage::speakerTextId, TextId()),
            Field("speakerObjectTypeId", &PlayerMessage::speakerObjectTypeId, IdOf(Tables::ObjectType)),
            Field("resource", &PlayerMessage::resource),
            Field("messageType", &PlayerMessage::messageType),
            Field("emotion", &PlayerMessage::emotion));
    }
};

class Position3D {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    // Has to be spelled out, because declaring the constructor below suppresses the implicit
    // default one.
    Position3D() = default;
    Position3D(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Position3D, void>(
            Field("x", &Position3D::x),
            Field("y", &Position3D::y),
            Field("z", &Position3D::z));
    }
};

class Position {
public:
    float x = 0;
    float z = 0;

    Position() = default;
    // Takes whole numbers although the members are floats. Float holds integers exactly up to
    // 16777216; above that a value may be rounded, as 16777217 becomes 16777216. Fractional
    // coordinates have to be assigned to the members directly.
    Position(int32_t x, int32_t z) : x(static_cast<float>(x)), z(static_cast<float>(z)) {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Position, void>(
            Field("x", &Position::x),
            Field("z", &Position::z));
    }
};

// One branch of a choice. The link to the next step is a row id of the Interaction table, so
// options can lead back to earlier steps without the records owning each other.
class ChooseOption {
public:
    String optionTextId{};
    // Null until set, so an option without a condition is a normal state that readers have to
    // handle.
    Ref<DBModels::Condition::Condition> showCondition{};
    int32_t resultId = -1;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ChooseOption, void>(
            Field("optionTextId", &ChooseOption::optionTextId, TextId()),
            Field("showCondition", &ChooseOption::showCondition),
            Field("resultId", &ChooseOption::resultId, IdOf(Tables::Interaction)));
    }
};

class ItemRequirements {
public:
    int32_t itemTypeId = 0;
    int32_t amount = 0;
    Ref<DBModels::Condition::Condition> condition{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemRequirements, void>(
            Field("itemTypeId", &ItemRequirements::itemTypeId, IdOf(Tables::ItemType)),
            Field("amount", &ItemRequirements::amount),
            Field("condition", &ItemRequirements::condition));
    }
};

class MonsterRequirements {
public:
    // Unlike the plain itemTypeId of ItemRequirements, the id is wrapped in an Int value record.
    // It is created with the requirement, while condition starts out null.
    Ref<DBModels::RPGValue::Int> monsterTypeId = New<DBModels::RPGValue::Int>();
    Ref<DBModels::Condition::Condition> condition{};

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MonsterRequirements, void>(
            Field("monsterTypeId", &MonsterRequirements::monsterTypeId, IdOf(Tables::MonsterType)),
            Field("condition", &MonsterRequirements::condition));
    }
};

class MetaDataBase {
public:
    int32_t id = 0;
    // A second, wider copy of id. It does not follow later changes: after id goes from 3 to 8,
    // longId stays 3 until Update() is called.
    int64_t longId = 0;
    String editor_label{};

    MetaDataBase() = default;
    // Both numbers are set from the parameter id, so they agree from the start and no call to
    // Update() is needed here.
    MetaDataBase(int32_t id, std::string label) : id(id), longId(id), editor_label(std::move(label)) {}
    // Sets longId to id.
    void Update() { longId = id; }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MetaDataBase, void>(
            Field("id", &MetaDataBase::id),
            Field("longId", &MetaDataBase::longId),
            Field("editor_label", &MetaDataBase::editor_label));
    }
};

class MetaDataText {
public:
    String id{};
    String editor_label{};
    String ko{};

    MetaDataText() = default;
    // The strings are taken by value and moved on, so a caller that passes temporaries avoids a
    // copy. Inside std::move the names mean the parameters, not the members.
    MetaDataText(String id, String label, String ko)
        : id(std::move(id)), editor_label(std::move(label)), ko(std::move(ko)) {}

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MetaDataText, void>(
            Field("id", &MetaDataText::id),
            Field("editor_label", &MetaDataText::editor_label),
            Field("ko", &MetaDataText::ko));
    }
};

}  // namespace ZelkEditor::Data::DBModels::CommonData
