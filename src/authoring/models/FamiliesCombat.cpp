// The closed member lists of the record families of actions and attacks: a "$type" is only ever
// looked up in the list of the family of the field's declared type. (Split in three so that
// no one file is heavy to compile.)

#include "authoring/models/Models.hpp"

namespace ZelkEditor::Data::DBModels {

namespace S = SubActionType;
AUTHORING_DEFINE_FAMILY(S::SubActionType, S::SubActionType, S::BlinkMove,
                        S::Attack, S::Move)

namespace A = AttackType;
AUTHORING_DEFINE_FAMILY(A::AttackType, A::AttackType, A::Immediate, A::Ranged)
AUTHORING_DEFINE_FAMILY(A::AttackRangeType, A::AttackRangeType, A::Single, A::Sector)
AUTHORING_DEFINE_FAMILY(A::SpecialEffectType, A::SpecialEffectType, A::Stat, A::Heal, A::CashBuff, A::Damage, A::Cube,
                        A::ObtainStat)
AUTHORING_DEFINE_FAMILY(A::AttackTargetType, A::AttackTargetType, A::Object, A::CurrentTarget, A::NearObject,
                        A::SelfObject, A::ParentTarget, A::Position, A::NearPosition, A::RandomPosition,
                        A::ObjectPosition)

}  // namespace ZelkEditor::Data::DBModels
