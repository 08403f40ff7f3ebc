// The closed member lists of the record families of quests, interactions and object types: a "$type" is only ever
// looked up in the list of the family of the field's declared type. (Split in three so that
// no one file is heavy to compile.)

#include "authoring/models/Models.hpp"

namespace ZelkEditor::Data::DBModels {

namespace Q = Quest;
AUTHORING_DEFINE_FAMILY(Q::QuestVarEventHandler, Q::QuestVarEventHandler, Q::Add, Q::Mult, Q::RPGValue)
AUTHORING_DEFINE_FAMILY(Q::RpgTrigger, Q::RpgTrigger, Q::ObjectKill, Q::MonsterKill, Q::MonsterBagChange,
                        Q::ItemAmountChange, Q::MoneyChange, Q::ExpChange, Q::MapEnter, Q::FirstMove)

namespace I = Interaction;
AUTHORING_DEFINE_FAMILY(I::Interaction, I::Interaction, I::Dialog, I::Choose, I::EntryChoose, I::Jump, I::ObtainItem,
                        I::ObtainSupplyItem, I::StartQuest, I::FinishQuest, I::InitializeQuest, I::UpdateQuestVar,
                        I::DeleteItem, I::DeleteMonster, I::BuyDialog, I::SellDialog, I::ShopDialog, I::Portal,
                        I::MoveMap, I::ChangeReviveMap, I::UpdateAttribute, I::Mining, I::RegisterJammer,
                        I::TeleportJammer, I::EquipmentLevelup, I::EquipmentUpgrade, I::TransformItem,
                        I::WorldMapWarp)

namespace O = ObjectType;
AUTHORING_DEFINE_FAMILY(O::ObjectType, O::ObjectType, O::Object, O::NPC, O::Monster, O::Jammer)

}  // namespace ZelkEditor::Data::DBModels
