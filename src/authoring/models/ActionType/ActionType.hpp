/*
 * Describes an action by its sound, its animation and an ordered list of sub-actions, with a
 * separate small record for movement.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/SubActionType/SubActionType.hpp"

namespace ZelkEditor::Data::DBModels::ActionType {

// An action a character performs: a sequence of sub-actions.
class ActionType {
public:
    bool defaultAttack = false;
    String actionSound = "";
    String actionAnimation = "";
    // std::in_place makes the list present but empty, so entries can be appended at once; without
    // it the list would start as null.
    List<Ref<DBModels::SubActionType::SubActionType>> subActions{std::in_place};

    // A record with its own field list, separate from the one of ActionType. All three numbers are
    // integers and start at 0, so a fraction of a degree cannot be stored.
    class ActionMoveType {
    public:
        int32_t moveSpeed = 0;
        int32_t angleDegree = 0;
        int32_t moveTimeMillis = 0;

        static constexpr auto Fields() {
            using namespace Serialization;
            return FieldsOf<ActionMoveType, void>(Field("moveSpeed", &ActionMoveType::moveSpeed),
                                                  Field("angleDegree", &ActionMoveType::angleDegree),
                                                  Field("moveTimeMillis", &ActionMoveType::moveTimeMillis));
        }
    };

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ActionType, void>(
            Field("defaultAttack", &ActionType::defaultAttack),
            Field("actionSound", &ActionType::actionSound),
            Field("actionAnimation", &ActionType::actionAnimation),
            Field("subActions", &ActionType::subActions));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ActionType
