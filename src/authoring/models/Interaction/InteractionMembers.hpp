/*
 * Defines the concrete steps of the interaction graph: talking, choosing, giving and taking items,
 * changing quests, trading and moving the player. Each class adds its own data to the links,
 * condition and triggers inherited from Interaction, and names that base in Fields(). Several have
 * no data of their own and are told apart by TypeName alone. The classes only describe a step, and
 * running it is up to the code that reads them. A new step needs a class here and an entry in the
 * family's member list.
 */
#pragma once
// The members of the interaction family.

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Interaction/Interaction.hpp"
#include "authoring/models/ItemReward/ItemReward.hpp"
#include "authoring/models/CommonData/CommonData.hpp"

namespace ZelkEditor::Data::DBModels::Interaction {

class Dialog : public Serialization::Derive<Dialog, Interaction> {
public:
    // Starts present and empty. The base's OnDeserialized fills in triggers alone, so a messages
    // list that is null stays null; the same holds for the other lists in these classes.
    List<Ref<DBModels::CommonData::PlayerMessage>> messages{std::in_place};

    static constexpr std::string_view TypeName = "Dialog";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Dialog, Interaction>(
            Field("messages", &Dialog::messages));
    }
};

class Choose : public Serialization::Derive<Choose, Interaction> {
public:
    // Each option has a resultId of its own, beside the resultId and elseResultId of the base.
    // With two options leading to 12 and 15, the step has those two links as well as the inherited
    // pair, so code that follows or renumbers links must go through the options too.
    List<Ref<DBModels::CommonData::ChooseOption>> options{std::in_place};

    static constexpr std::string_view TypeName = "Choose";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Choose, Interaction>(
            Field("options", &Choose::options));
    }
};

// Stored exactly like Choose, options with their own links included, so code that collects links
// has to treat both classes.
class EntryChoose : public Serialization::Derive<EntryChoose, Interaction> {
public:
    List<Ref<DBModels::CommonData::ChooseOption>> options{std::in_place};

    static constexpr std::string_view TypeName = "EntryChoose";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<EntryChoose, Interaction>(
            Field("options", &EntryChoose::options));
    }
};

// Adds nothing to the base: the inherited links and condition are all that a jump stores.
class Jump : public Serialization::Derive<Jump, Interaction> {
public:
    static constexpr std::string_view TypeName = "Jump";
    static constexpr auto Fields() { return Serialization::FieldsOf<Jump, Interaction>(); }
};

class ObtainItem : public Serialization::Derive<ObtainItem, Interaction> {
public:
    // Holds handles to the base of the reward family, so Candidate and Single rewards can be mixed
    // in one list.
    List<Ref<DBModels::ItemReward::ItemReward>> items{std::in_place};

    static constexpr std::string_view TypeName = "ObtainItem";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ObtainItem, Interaction>(
            Field("items", &ObtainItem::items));
    }
};

// Has no item list, unlike ObtainItem; what is given cannot be read from this record.
class ObtainSupplyItem : public Serialization::Derive<ObtainSupplyItem, Interaction> {
public:
    static constexpr std::string_view TypeName = "ObtainSupplyItem";
    static constexpr auto Fields() { return Serialization::FieldsOf<ObtainSupplyItem, Interaction>(); }
};

class StartQuest : public Serialization::Derive<StartQuest, Interaction> {
public:
    // A row id of the Quest table. It starts at -1, so a step built in code has to be given its
    // quest.
    int32_t questId = -1;

    static constexpr std::string_view TypeName = "StartQuest";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<StartQuest, Interaction>(
            Field("questId", &StartQuest::questId, IdOf(Tables::Quest)));
    }
};

class FinishQuest : public Serialization::Derive<FinishQuest, Interaction> {
public:
    int32_t questId = -1;
    // Defaults to 1 and is stored apart from the two flags below, which both start as false;
    // setting one of the three does not change the others.
    int32_t endValue = 1;
    bool clearQuest = false;
    bool force = false;

    static constexpr std::string_view TypeName = "FinishQuest";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<FinishQuest, Interaction>(
            Field("questId", &FinishQuest::questId, IdOf(Tables::Quest)),
            Field("endValue", &FinishQuest::endValue),
            Field("clearQuest", &FinishQuest::clearQuest),
            Field("force", &FinishQuest::force));
    }
};

// Has the same single field as StartQuest, so only the type name in the data separates the two.
class InitializeQuest : public Serialization::Derive<InitializeQuest, Interaction> {
public:
    int32_t questId = -1;

    static constexpr std::string_view TypeName = "InitializeQuest";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<InitializeQuest, Interaction>(
            Field("questId", &InitializeQuest::questId, IdOf(Tables::Quest)));
    }
};

class UpdateQuestVar : public Serialization::Derive<UpdateQuestVar, Interaction> {
public:
    // Starts at 0, while the other quest steps here start at -1, so a check for an unset quest
    // cannot use one number for all of them.
    int32_t questId = 0;
    // The variable is given by a value record, not a plain number, so it can be computed. An Int
    // is created as the default, but the field accepts other members of the RPGValue family.
    Ref<DBModels::RPGValue::RPGValue> varId = New<DBModels::RPGValue::Int>();
    // Has no default, unlike varId, so an update built in code is incomplete until a value is
    // assigned.
    Ref<DBModels::RPGValue::RPGValue> value{};

    static constexpr std::string_view TypeName = "UpdateQuestVar";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<UpdateQuestVar, Interaction>(
            Field("questId", &UpdateQuestVar::questId, IdOf(Tables::Quest)),
            Field("varId", &UpdateQuestVar::varId),
            Field("value", &UpdateQuestVar::value));
    }
};

class DeleteItem : public Serialization::Derive<DeleteItem, Interaction> {
public:
    // Each entry has its own item type, amount and optional condition, so one step can describe
    // several removals with separate tests.
    List<Ref<DBModels::CommonData::ItemRequirements>> itemRequirements{std::in_place};

    static constexpr std::string_view TypeName = "DeleteItem";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<DeleteItem, Interaction>(
            Field("itemRequirements", &DeleteItem::itemRequirements));
    }
};

class DeleteMonster : public Serialization::Derive<DeleteMonster, Interaction> {
public:
    // The entries have no amount, unlike those of DeleteItem: they consist of a monster type, held
    // in an Int value record, and an optional condition.
    List<Ref<DBModels::CommonData::MonsterRequirements>> monsterRequirements{std::in_place};

    static constexpr std::string_view TypeName = "DeleteMonster";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<DeleteMonster, Interaction>(
            Field("monsterRequirements", &DeleteMonster::monsterRequirements));
    }
};

class BuyDialog : public Serialization::Derive<BuyDialog, Interaction> {
public:
    // A plain number without an IdOf mark, so Fields() does not tie it to a table, in contrast to
    // the quest and map ids.
    int32_t shopId = 0;

    static constexpr std::string_view TypeName = "BuyDialog";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<BuyDialog, Interaction>(
            Field("shopId", &BuyDialog::shopId));
    }
};

// Names no shop, while BuyDialog and ShopDialog both store a shopId.
class SellDialog : public Serialization::Derive<SellDialog, Interaction> {
public:
    static constexpr std::string_view TypeName = "SellDialog";
    static constexpr auto Fields() { return Serialization::FieldsOf<SellDialog, Interaction>(); }
};

class ShopDialog : public Serialization::Derive<ShopDialog, Interaction> {
public:
    int32_t shopId = 0;

    static constexpr std::string_view TypeName = "ShopDialog";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ShopDialog, Interaction>(
            Field("shopId", &ShopDialog::shopId));
    }
};

class Portal : public Serialization::Derive<Portal, Interaction> {
public:
    // Also without an IdOf mark, so the link to a portal is not described in Fields(). The default
    // is -1, not the 0 used for shopId.
    int32_t portalId = -1;

    static constexpr std::string_view TypeName = "Portal";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Portal, Interaction>(
            Field("portalId", &Portal::portalId));
    }
};

class MoveMap : public Serialization::Derive<MoveMap, Interaction> {
public:
    int32_t moveMapId = 0;
    // The target point is kept as two floats directly in the step, not as a Position record, so in
    // the data both stand beside moveMapId. There is no height value.
    float positionX = 0;
    float positionZ = 0;

    static constexpr std::string_view TypeName = "MoveMap";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<MoveMap, Interaction>(
            Field("moveMapId", &MoveMap::moveMapId, IdOf(Tables::Map)),
            Field("positionX", &MoveMap::positionX),
            Field("positionZ", &MoveMap::positionZ));
    }
};

class ChangeReviveMap : public Serialization::Derive<ChangeReviveMap, Interaction> {
public:
    // A row id of the Map table, like moveMapId of MoveMap, but with no position beside it.
    int32_t reviveMapId = 0;

    static constexpr std::string_view TypeName = "ChangeReviveMap";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ChangeReviveMap, Interaction>(
            Field("reviveMapId", &ChangeReviveMap::reviveMapId, IdOf(Tables::Map)));
    }
};

class UpdateAttribute : public Serialization::Derive<UpdateAttribute, Interaction> {
public:
    Zelk::Network::Data::ZelkUserAttribute attribute = Zelk::Network::Data::ZelkUserAttribute::HP;
    // Signed, so a decrease can be stored as a negative amount; the default 0 describes no change.
    int32_t deltaAmount = 0;

    static constexpr std::string_view TypeName = "UpdateAttribute";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<UpdateAttribute, Interaction>(
            Field("attribute", &UpdateAttribute::attribute, IdOf(Tables::Map)),
            Field("deltaAmount", &UpdateAttribute::deltaAmount));
    }
};

// This class and the six after it add no fields. What they need beyond the inherited links,
// condition and triggers has to come from outside the record, and their type names must stay
// distinct within the family.
class Mining : public Serialization::Derive<Mining, Interaction> {
public:
    static constexpr std::string_view TypeName = "Mining";
    static constexpr auto Fields() { return Serialization::FieldsOf<Mining, Interaction>(); }
};

class RegisterJammer : public Serialization::Derive<RegisterJammer, Interaction> {
public:
    static constexpr std::string_view TypeName = "RegisterJammer";
    static constexpr auto Fields() { return Serialization::FieldsOf<RegisterJammer, Interaction>(); }
};

class TeleportJammer : public Serialization::Derive<TeleportJammer, Interaction> {
public:
    static constexpr std::string_view TypeName = "TeleportJammer";
    static constexpr auto Fields() { return Serialization::FieldsOf<TeleportJammer, Interaction>(); }
};

class EquipmentLevelup : public Serialization::Derive<EquipmentLevelup, Interaction> {
public:
    static constexpr std::string_view TypeName = "EquipmentLevelup";
    static constexpr auto Fields() { return Serialization::FieldsOf<EquipmentLevelup, Interaction>(); }
};

class EquipmentUpgrade : public Serialization::Derive<EquipmentUpgrade, Interaction> {
public:
    static constexpr std::string_view TypeName = "EquipmentUpgrade";
    static constexpr auto Fields() { return Serialization::FieldsOf<EquipmentUpgrade, Interaction>(); }
};

// Names neither the item to transform nor the result, so neither can be found by searching the
// step's data.
class TransformItem : public Serialization::Derive<TransformItem, Interaction> {
public:
    static constexpr std::string_view TypeName = "TransformItem";
    static constexpr auto Fields() { return Serialization::FieldsOf<TransformItem, Interaction>(); }
};

class WorldMapWarp : public Serialization::Derive<WorldMapWarp, Interaction> {
public:
    static constexpr std::string_view TypeName = "WorldMapWarp";
    static constexpr auto Fields() { return Serialization::FieldsOf<WorldMapWarp, Interaction>(); }
};

}  // namespace ZelkEditor::Data::DBModels::Interaction
