/*
 * Describes which targets an attack picks, as three small records of flags: one set by kind of
 * target, one by alliance, and a mask that joins the two and adds two flags of its own. Each
 * record lists its members in Fields(), pairing a text name with a member pointer, so that
 * serialization code can walk them without being written for the class. The mask reaches its two
 * sets through Ref handles that are filled on construction.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

class PlayerTypeMask {
public:
    bool includeUserNormal = false;
    bool includeMonsterNormal = true;
    // The flags are independent: setting this one leaves normal monsters in, so a mask for bosses
    // alone also needs includeMonsterNormal set to false.
    bool includeMonsterBoss = false;
    bool includeObjectNormal = false;
    bool includeItemNormal = false;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<PlayerTypeMask, void>(
            Field("includeUserNormal", &PlayerTypeMask::includeUserNormal),
            Field("includeMonsterNormal", &PlayerTypeMask::includeMonsterNormal),
            Field("includeMonsterBoss", &PlayerTypeMask::includeMonsterBoss),
            Field("includeObjectNormal", &PlayerTypeMask::includeObjectNormal),
            Field("includeItemNormal", &PlayerTypeMask::includeItemNormal));
    }
};

class AllianceTypeMask {
public:
    bool includeFriendly = false;
    bool includeEnemy = true;
    bool includeNeutral = false;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<AllianceTypeMask, void>(
            Field("includeFriendly", &AllianceTypeMask::includeFriendly),
            Field("includeEnemy", &AllianceTypeMask::includeEnemy),
            Field("includeNeutral", &AllianceTypeMask::includeNeutral));
    }
};

// What an attack may hit; by default enemy monsters of the normal kind.
class PlayerMask {
public:
    // Both sets are created with the mask, so a mask built in code can be adjusted at once,
    // without assigning the handles first.
    Ref<PlayerTypeMask> playerType = New<PlayerTypeMask>();
    Ref<AllianceTypeMask> allianceType = New<AllianceTypeMask>();
    bool includeSelf = false;
    bool onlyTarget = false;

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<PlayerMask, void>(
            Field("playerType", &PlayerMask::playerType),
            Field("allianceType", &PlayerMask::allianceType),
            Field("includeSelf", &PlayerMask::includeSelf),
            Field("onlyTarget", &PlayerMask::onlyTarget));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
