/*
 * Builds the templates of the level-up banner and the boss bar, and updates their texts when the
 * level or the boss's state changes. Each builder puts the component on the root and stores
 * handles to the labels it makes, which the update methods check before use. The level-up banner
 * hides itself by a timer, while the boss bar has no timer. The aim indicator's template is
 * registered here too.
 */
#include "play/ui/HudBanners.hpp"

#include "play/ui/AimIndicator.hpp"

#include <fmt/format.h>

#include "engine/Resources.hpp"
#include "engine/Timer.hpp"
#include "engine/localization/LocalizationParams.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

using namespace Zelk::Common::UI::Templates;

// Hangs the root from the top centre of its parent; a negative y moves it down.
void Place(engine::GameObject& root, float y, float w, float h) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::ui::V2(0.5f, 1);
    rect.anchoredPosition = engine::ui::V2(0, y);
    rect.sizeDelta = engine::ui::V2(w, h);
}

void BuildLevelUp(engine::GameObject& root) {
    Place(root, -360, 420, 90);
    auto& banner = root.AddComponent<LevelUpUI>();
    auto& content = Panel(root, "content", 0, 0, 420, 90, kHeader);
    content.raycastTarget = false;
    // Only this child is switched on and off, so the root with LevelUpUI stays active while the
    // banner is hidden.
    content.gameObject().SetActive(false);
    banner.content = &content.gameObject();
    auto& text = TermLabel(content.gameObject(), "levelText", "UI/level_up", 0, 0, 400, 80, 36, kTextLight);
    // Sits beside the localized label, where LevelUp looks for it to fill in the level.
    text.gameObject().AddComponent<engine::LocalizationParams>();
    banner.levelText = &text;
}

void BuildBossBar(engine::GameObject& root) {
    Place(root, -110, 520, 70);
    auto& bar = root.AddComponent<BossQuestUI>();
    auto& back = Panel(root, "background", 0, 0, 520, 70, engine::Color{0.35f, 0.1f, 0.12f, 0.9f});
    back.raycastTarget = false;
    // The name spans -240 to 60 and the hit points 90 to 250, so they do not overlap and both fit
    // in the width of 520.
    bar.bossNameText = &Label(root, "bossNameText", -90, 0, 300, 60, 26, kTextLight);
    bar.bossHpText = &Label(root, "bossHpText", 170, 0, 160, 60, 26, kTextLight);
}

}  // namespace

void LevelUpUI::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildLevelUp); }

void LevelUpUI::LevelUp(int newLevel) {
    level = newLevel;
    ++shownCount;
    if (auto* label = levelText.Get()) {
        if (auto* params = label->gameObject().GetComponent<engine::LocalizationParams>()) {
            params->SetParameterValue("p1", std::to_string(newLevel));
        }
    }
    if (auto* shown = content.Get()) shown->SetActive(true);
    // Drops the timer of an earlier banner, which would otherwise hide this one too soon. A second
    // level-up 1500 ms after the first stays until 3500 ms.
    hide.Dispose();
    hide = engine::Timer::Once(kShownMs, [this] {
        // Asks the handle again, since the content may be gone by the time the timer fires.
        if (auto* shown = content.Get()) shown->SetActive(false);
    });
    hide.AddTo(*this);
}

void BossQuestUI::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildBossBar); }

void BossQuestUI::SetBossState(const Rpg::Network::Data::MonsterRoomMemberData& monster) {
    if (auto* name = bossNameText.Get()) name->SetText(fmt::format("Lv {} #{}", monster.level, monster.monsterTypeId));
    // Set before SetBossHP, which writes both numbers; the other order would show the previous
    // maximum.
    maxHp = monster.maxHp;
    SetBossHP(monster.hp);
}

// Keeps the last known maximum, so a change of hit points needs only the new value: 350 of 1000
// reads "350 / 1000".
void BossQuestUI::SetBossHP(int value) {
    hp = value;
    if (auto* text = bossHpText.Get()) text->SetText(fmt::format("{} / {}", hp, maxHp));
}

}  // namespace Zelk::Scene::Play::UI

namespace Zelk::Scene::Play {

void AimIndicator::RegisterTemplate() {
    // The template is a bare object with the component on it.
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { root.AddComponent<AimIndicator>(); });
}

}  // namespace Zelk::Scene::Play
