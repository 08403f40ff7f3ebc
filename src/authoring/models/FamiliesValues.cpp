// The closed member lists of the record families of values, conditions, rewards, items, AI, effects, targets and spawners: a "$type" is only ever
// looked up in the list of the family of the field's declared type. (Split in three so that
// no one file is heavy to compile.)

#include "authoring/models/Models.hpp"

namespace ZelkEditor::Data::DBModels {

namespace V = RPGValue;
AUTHORING_DEFINE_FAMILY(V::RPGValue, V::RPGValue, V::Int, V::Calculation, V::Event, V::Long, V::Double, V::ItemAmount,
                        V::MonsterCount, V::DungeonSpawnCount, V::DungeonStartTime, V::StatBased, V::Normal,
                        V::ZelkQuestVar, V::MapId, V::HP)

namespace C = Condition;
AUTHORING_DEFINE_FAMILY(C::Condition, C::Condition, C::And, C::Or, C::Not, C::QuestStatus, C::QuestStart,
                        C::QuestFinish, C::HasItem, C::Compare, C::MapId, C::Test)

namespace R = ItemReward;
AUTHORING_DEFINE_FAMILY(R::ItemReward, R::ItemReward, R::Candidate, R::Single)

namespace T = ItemType;
AUTHORING_DEFINE_FAMILY(T::CastType, T::CastType, T::Immediate, T::Object,
                        T::Position)

namespace AI = AIType;
AUTHORING_DEFINE_FAMILY(AI::AIType, AI::AIType, AI::Monster, AI::NoSkill, AI::CastOnly)

namespace E = ItemEffect;
AUTHORING_DEFINE_FAMILY(E::ItemEffect, E::ItemEffect, E::HP, E::Buff,
                        E::Cube, E::Stat)

namespace TG = Target;
AUTHORING_DEFINE_FAMILY(TG::Target, TG::Target, TG::Monster, TG::Object)

namespace SP = Spawner;
AUTHORING_DEFINE_FAMILY(SP::Spawner, SP::Spawner, SP::AreaSpawner, SP::Regen,
                        SP::DungeonRegen, SP::Condition, SP::Static)

}  // namespace ZelkEditor::Data::DBModels
