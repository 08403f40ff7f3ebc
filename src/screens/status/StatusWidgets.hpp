#pragma once
// The play HUD's experience widgets and the level-up banner.
//
//   ExpText(97, 0, 800)      -> "Exp 12.13%"  (the percentage in single precision, ties away from zero)
//   ExpAmountText(45.5f)     -> "45.5%"

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "network/records/rpg/LevelUpData.hpp"

namespace Zelk::Status {

// (acc - start) / (goal - start) * 100 in single precision; 100 when goal equals start.
float ExpPercent(int accExp, int startAccExp, int goalAccExp);
// "Exp {0:N2}%": two decimals, ties away from zero, digit groups of three.
std::string ExpText(float percent);
// "{0}%" with the percentage rounded to two decimals, without trailing zeros.
std::string ExpAmountText(float percent);

}  // namespace Zelk::Status

class CharacterInfoUI : public engine::Component {
public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> expText;

    void ShowExp();

protected:
    engine::Task<void> Start() override;
};

class ExpUI : public engine::Component {
public:
    engine::Handle<engine::Text> expAmountText;

    void ShowExp();

protected:
    engine::Task<void> Start() override;
};

class LevelUpUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/View/LevelUpUI";
    static constexpr const char* kState = "LevelUp";

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Text> levelText;

    // Shows the level and plays the banner from its start.
    void LevelUp(int level);
};
