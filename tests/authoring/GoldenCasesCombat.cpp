// Golden-defaults cases: object types, attacks and actions.

#include "GoldenDefaultCases.hpp"

namespace authoring_test::golden {

namespace {

// Builds this part of the case table, in which CASE turns a key and a class into three function
// pointers: one writes a default instance, one reads a text through the class and writes it again,
// one does the same through the class's family base. For a class outside the families the third
// does the same as the second. The tests join this part with the others and look each key up in
// the fixture, so a key must be unique over all parts. The prefix keeps short names apart:
// "AttackType.Object" and "ObjectType.Object" are different classes.
const Case kCases[] = {
    CASE("ObjectType.ObjectType", M::ObjectType::ObjectType),
    CASE("ObjectType.Object", M::ObjectType::Object),
    CASE("ObjectType.NPC", M::ObjectType::NPC),
    CASE("ObjectType.Monster", M::ObjectType::Monster),
    CASE("ObjectType.Jammer", M::ObjectType::Jammer),

    CASE("AttackType.PlayerTypeMask", M::AttackType::PlayerTypeMask),
    CASE("AttackType.AllianceTypeMask", M::AttackType::AllianceTypeMask),
    CASE("AttackType.PlayerMask", M::AttackType::PlayerMask),
    CASE("AttackType.AttackControlType", M::AttackType::AttackControlType),
    CASE("AttackType.AttackType", M::AttackType::AttackType),
    CASE("AttackType.Immediate", M::AttackType::Immediate),
    CASE("AttackType.Ranged", M::AttackType::Ranged),
    CASE("AttackType.AttackRangeType", M::AttackType::AttackRangeType),
    CASE("AttackType.Single", M::AttackType::Single),
    CASE("AttackType.Sector", M::AttackType::Sector),
    CASE("AttackType.SpecialEffectType", M::AttackType::SpecialEffectType),
    CASE("AttackType.Stat", M::AttackType::Stat),
    CASE("AttackType.Heal", M::AttackType::Heal),
    CASE("AttackType.CashBuff", M::AttackType::CashBuff),
    CASE("AttackType.Damage", M::AttackType::Damage),
    CASE("AttackType.Cube", M::AttackType::Cube),
    CASE("AttackType.ObtainStat", M::AttackType::ObtainStat),
    CASE("AttackType.AttackTargetType", M::AttackType::AttackTargetType),
    CASE("AttackType.Object", M::AttackType::Object),
    CASE("AttackType.CurrentTarget", M::AttackType::CurrentTarget),
    CASE("AttackType.NearObject", M::AttackType::NearObject),
    CASE("AttackType.SelfObject", M::AttackType::SelfObject),
    CASE("AttackType.ParentTarget", M::AttackType::ParentTarget),
    CASE("AttackType.Position", M::AttackType::Position),
    CASE("AttackType.NearPosition", M::AttackType::NearPosition),
    CASE("AttackType.RandomPosition", M::AttackType::RandomPosition),
    CASE("AttackType.ObjectPosition", M::AttackType::ObjectPosition),

    CASE("SubActionType.SubActionType", M::SubActionType::SubActionType),
    CASE("SubActionType.BlinkMove", M::SubActionType::BlinkMove),
    CASE("SubActionType.Attack", M::SubActionType::Attack),
    CASE("SubActionType.Move", M::SubActionType::Move),
    CASE("ActionType.ActionType", M::ActionType::ActionType),
    CASE("ActionType.ActionMoveType", M::ActionType::ActionType::ActionMoveType),
};

}  // namespace

// The span only views the static array, so it stays valid for the whole run and copies nothing.
// The array's length travels with it, and a new CASE line needs no count changed.
std::span<const Case> CombatCases() { return kCases; }

}  // namespace authoring_test::golden
