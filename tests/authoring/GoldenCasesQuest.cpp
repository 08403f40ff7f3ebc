// Golden-defaults cases: quests and interactions.

#include "GoldenDefaultCases.hpp"

namespace authoring_test::golden {

namespace {

// Lists classes as pairs of key and generated functions, so that one loop in the tests can write,
// read and compare types that have no common base. Each line instantiates the three function
// templates for its class, which is the compile cost that the split into parts spreads. Nested
// family values need no lines of their own within a record's case, as writing the record writes
// them too. The key is plain text that the compiler does not compare with the class beside it:
// "Quest.RPGValue" must stay with the event handler and not with the value base, which has the key
// "RPGValue.RPGValue".
const Case kCases[] = {
    CASE("Quest.QuestVarEventHandler", M::Quest::QuestVarEventHandler),
    CASE("Quest.Add", M::Quest::Add),
    CASE("Quest.Mult", M::Quest::Mult),
    CASE("Quest.RPGValue", M::Quest::RPGValue),
    CASE("Quest.RpgTrigger", M::Quest::RpgTrigger),
    CASE("Quest.ObjectKill", M::Quest::ObjectKill),
    CASE("Quest.MonsterKill", M::Quest::MonsterKill),
    CASE("Quest.MonsterBagChange", M::Quest::MonsterBagChange),
    CASE("Quest.ItemAmountChange", M::Quest::ItemAmountChange),
    CASE("Quest.MoneyChange", M::Quest::MoneyChange),
    CASE("Quest.ExpChange", M::Quest::ExpChange),
    CASE("Quest.MapEnter", M::Quest::MapEnter),
    CASE("Quest.FirstMove", M::Quest::FirstMove),
    CASE("Quest.Quest", M::Quest::Quest),
    CASE("Quest.QuestGoal", M::Quest::QuestGoal),
    CASE("Quest.QuestVar", M::Quest::QuestVar),
    CASE("Quest.QuestVarTriggerHandler", M::Quest::QuestVarTriggerHandler),

    CASE("Interaction.TriggerHandler", M::Interaction::TriggerHandler),
    CASE("Interaction.Interaction", M::Interaction::Interaction),
    CASE("Interaction.Dialog", M::Interaction::Dialog),
    CASE("Interaction.Choose", M::Interaction::Choose),
    CASE("Interaction.EntryChoose", M::Interaction::EntryChoose),
    CASE("Interaction.Jump", M::Interaction::Jump),
    CASE("Interaction.ObtainItem", M::Interaction::ObtainItem),
    CASE("Interaction.ObtainSupplyItem", M::Interaction::ObtainSupplyItem),
    CASE("Interaction.StartQuest", M::Interaction::StartQuest),
    CASE("Interaction.FinishQuest", M::Interaction::FinishQuest),
    CASE("Interaction.InitializeQuest", M::Interaction::InitializeQuest),
    CASE("Interaction.UpdateQuestVar", M::Interaction::UpdateQuestVar),
    CASE("Interaction.DeleteItem", M::Interaction::DeleteItem),
    CASE("Interaction.DeleteMonster", M::Interaction::DeleteMonster),
    CASE("Interaction.BuyDialog", M::Interaction::BuyDialog),
    CASE("Interaction.SellDialog", M::Interaction::SellDialog),
    CASE("Interaction.ShopDialog", M::Interaction::ShopDialog),
    CASE("Interaction.Portal", M::Interaction::Portal),
    CASE("Interaction.MoveMap", M::Interaction::MoveMap),
    CASE("Interaction.ChangeReviveMap", M::Interaction::ChangeReviveMap),
    CASE("Interaction.UpdateAttribute", M::Interaction::UpdateAttribute),
    CASE("Interaction.Mining", M::Interaction::Mining),
    CASE("Interaction.RegisterJammer", M::Interaction::RegisterJammer),
    CASE("Interaction.TeleportJammer", M::Interaction::TeleportJammer),
    CASE("Interaction.EquipmentLevelup", M::Interaction::EquipmentLevelup),
    CASE("Interaction.EquipmentUpgrade", M::Interaction::EquipmentUpgrade),
    CASE("Interaction.TransformItem", M::Interaction::TransformItem),
    CASE("Interaction.WorldMapWarp", M::Interaction::WorldMapWarp),
};

}  // namespace

// The caller gets a read-only view of the rows in the order above. That order decides only which
// case is checked first, because the fixture is searched by key.
std::span<const Case> QuestCases() { return kCases; }

}  // namespace authoring_test::golden
