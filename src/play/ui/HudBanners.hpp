#pragma once
// The play HUD's banners made on first use: the level-up banner and the boss bar. Both are the
// least forms: the level-up banner shows the new level for a moment, the boss bar the boss's
// name and hit points.

#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Text.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"

namespace Zelk::Scene::Play::UI {

class LevelUpUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/View/LevelUpUI";
    static constexpr double kShownMs = 2000;
    static void RegisterTemplate();

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::LocalizedText> levelText;  // "UI/level_up" with p1 = the level
    int shownCount = 0;  // banners shown so far
    int level = 0;

    // Shows the banner with `newLevel`, hidden again after a moment.
    void LevelUp(int newLevel);

private:
    engine::Subscription hide;
};

class BossQuestUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/View/BossQuestUI";
    static void RegisterTemplate();

    engine::Handle<engine::Text> bossNameText;
    engine::Handle<engine::Text> bossHpText;
    int hp = 0;
    int maxHp = 0;

    void SetBossState(const Rpg::Network::Data::MonsterRoomMemberData& monster);
    void SetBossHP(int value);
};

}  // namespace Zelk::Scene::Play::UI
