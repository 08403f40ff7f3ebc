// The closed member lists of the seventeen record families: a "$type" is only ever
// looked up in the list of the family of the field's declared type.

#include "authoring/models/Models.hpp"

namespace ZelkEditor::Data::DBModels {

namespace V = RPGValue;
// The base comes first as the name of the family and again as the first entry, so it is a member
// of its own list. A new value class has to be added to the list, or its "$type" will not be
// found.
AUTHORING_DEFINE_FAMILY(V::RPGValue, V::RPGValue, V::Int, V::Calculation, V::Event, V::Long, V::Double, V::ItemAmount,
                        V::MonsterCount, V::DungeonSpawnCount, V::DungeonStartTime, V::StatBased, V::Normal,
                        V::ZelkQuestVar, V::MapId, V::HP)

namespace C = Condition;
// Follows the order of ConditionMembers.hpp, with ten classes after the base.
AUTHORING_DEFINE_FAMILY(C::Condition, C::Condition, C::And, C::Or, C::Not, C::QuestStatus, C::QuestStart,
                        C::QuestFinish, C::HasItem, C::Compare, C::MapId, C::Test)

namespace R = ItemReward;
// The short aliases keep equal class names apart: R::Single is a reward, while A::Single further
// down is an attack range.
AUTHORING_DEFINE_FAMILY(R::ItemReward, R::ItemReward, R::Candidate, R::Single)

namespace Q = Quest;
// Q::RPGValue is an event handler from the Quest namespace, not the base of the value family
// above. Handlers and triggers share the namespace but are separate families, so neither can be
// read into a field of the other.
AUTHORING_DEFINE_FAMILY(Q::QuestVarEventHandler, Q::QuestVarEventHandler, Q::Add, Q::Mult, Q::RPGValue)
AUTHORING_DEFINE_FAMILY(Q::RpgTrigger, Q::RpgTrigger, Q::ObjectKill, Q::MonsterKill, Q::MonsterBagChange,
                        Q::ItemAmountChange, Q::MoneyChange, Q::ExpChange, Q::MapEnter, Q::FirstMove)

namespace I = Interaction;
// Twenty-six classes after the base, in the order of InteractionMembers.hpp, which makes a
// forgotten entry easy to spot.
AUTHORING_DEFINE_FAMILY(I::Interaction, I::Interaction, I::Dialog, I::Choose, I::EntryChoose, I::Jump, I::ObtainItem,
                        I::ObtainSupplyItem, I::StartQuest, I::FinishQuest, I::InitializeQuest, I::UpdateQuestVar,
                        I::DeleteItem, I::DeleteMonster, I::BuyDialog, I::SellDialog, I::ShopDialog, I::Portal,
                        I::MoveMap, I::ChangeReviveMap, I::UpdateAttribute, I::Mining, I::RegisterJammer,
                        I::TeleportJammer, I::EquipmentLevelup, I::EquipmentUpgrade, I::TransformItem,
                        I::WorldMapWarp)

namespace O = ObjectType;
AUTHORING_DEFINE_FAMILY(O::ObjectType, O::ObjectType, O::Object, O::NPC, O::Monster, O::Jammer)

namespace S = SubActionType;
AUTHORING_DEFINE_FAMILY(S::SubActionType, S::SubActionType, S::BlinkMove,
                        S::Attack, S::Move)

namespace A = AttackType;
// One namespace supplies four families. A::Position and A::Object belong to the targets and cannot
// stand in a field declared as a range or an effect.
AUTHORING_DEFINE_FAMILY(A::AttackType, A::AttackType, A::Immediate, A::Ranged)
AUTHORING_DEFINE_FAMILY(A::AttackRangeType, A::AttackRangeType, A::Single, A::Sector)
AUTHORING_DEFINE_FAMILY(A::SpecialEffectType, A::SpecialEffectType, A::Stat, A::Heal, A::CashBuff, A::Damage, A::Cube,
                        A::ObtainStat)
AUTHORING_DEFINE_FAMILY(A::AttackTargetType, A::AttackTargetType, A::Object, A::CurrentTarget, A::NearObject,
                        A::SelfObject, A::ParentTarget, A::Position, A::NearPosition, A::RandomPosition,
                        A::ObjectPosition)

namespace T = ItemType;
// T::Immediate, T::Object and T::Position share their names with classes of the attack families;
// the declared type of the field decides which list is searched.
AUTHORING_DEFINE_FAMILY(T::CastType, T::CastType, T::Immediate, T::Object,
                        T::Position)

namespace AI = AIType;
AUTHORING_DEFINE_FAMILY(AI::AIType, AI::AIType, AI::Monster, AI::NoSkill, AI::CastOnly)

namespace E = ItemEffect;
// E::Cube and E::Stat are item effects, distinct from the special effects A::Cube and A::Stat.
AUTHORING_DEFINE_FAMILY(E::ItemEffect, E::ItemEffect, E::HP, E::Buff,
                        E::Cube, E::Stat)

namespace TG = Target;
AUTHORING_DEFINE_FAMILY(TG::Target, TG::Target, TG::Monster, TG::Object)

namespace SP = Spawner;
// SP::Condition is a kind of spawner, not the base of the condition family.
AUTHORING_DEFINE_FAMILY(SP::Spawner, SP::Spawner, SP::AreaSpawner, SP::Regen,
                        SP::DungeonRegen, SP::Condition, SP::Static)

}  // namespace ZelkEditor::Data::DBModels
