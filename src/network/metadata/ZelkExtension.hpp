#pragma once
// Meta-data lookups by id over the tables that ResourceLoader keeps, and the quest-variable
// substitution in quest texts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/metadata/ActionType.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/ItemMaterial.hpp"
#include "network/metadata/ItemProperty.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/QuestType.hpp"
#include "network/metadata/SkillType.hpp"

namespace Rpg::Network::Data {
struct QuestDetailData;
}
namespace Zelk::Network::Data {
struct ZelkItemData;
struct ZelkLoginData;
}

namespace Zelk::Common::Extension {

struct ZelkExtension {
    // Each lookup gives the first record of its table whose id matches, or nothing (also
    // when the tables are not loaded).
    static std::shared_ptr<Zelk::Network::MetaData::MonsterType> ToMonsterType(int monsterTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::AttackType> ToAttackType(int attackTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::ItemType> ToItemType(int itemTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::ItemType> ToItemType(const Zelk::Network::Data::ZelkItemData& itemData);
    static std::shared_ptr<Zelk::Network::MetaData::ObjectType> ToObjectType(int objectTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::QuestType> ToQuestType(const Rpg::Network::Data::QuestDetailData& data);
    static std::shared_ptr<Zelk::Network::MetaData::ZelkItemProperty> ToItemProperty(int propertyId);
    static std::shared_ptr<Zelk::Network::MetaData::ActionType> ToActionType(int actionTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::SkillType> ToSkillType(int skillTypeId);
    static std::shared_ptr<Zelk::Network::MetaData::ItemMaterial> ToItemMaterial(int materialId);

    // The quest text with every GetQuestVar(quest id,variable id) call replaced by the
    // variable's value in the signed-in player's started quests: empty text for a quest
    // that is not started, "?" (and two error lines) for a call that cannot be read.
    static std::string TranslateObjectiveString(const std::string& str);
    // Evaluates one call: `replaceStr` is the call's own text, `replaceValue` its value.
    static void TranslateFunction(const std::string& functionName, const std::string& parameters,
                                  std::string& replaceStr, std::string& replaceValue);

    // Where the substitution finds the signed-in player's record (set by the session).
    using SessionSource = std::function<std::shared_ptr<Zelk::Network::Data::ZelkLoginData>()>;
    static void SetSessionSource(SessionSource source);
};

}  // namespace Zelk::Common::Extension
