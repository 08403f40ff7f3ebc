/*
 * Shows one stat with its value and sends the request to raise it. Initialize fixes which stat the
 * row stands for, and that choice decides both what RequestIncrease sends and which pushed entries
 * OnUpdateBaseStat accepts. The row keeps no number of its own: the value goes straight into the
 * text.
 */
#include "screens/items/StatCell.hpp"

#include <string>

#include "login/session/SessionManager.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk {

std::string StatName(ZelkUserStat stat) {
    // Without a default label, compilers that check enum switches can report an enumerator that
    // has no case here.
    switch (stat) {
        case ZelkUserStat::UNIT: return "UNIT";
        case ZelkUserStat::MAX_HP: return "MAX_HP";
        case ZelkUserStat::MAX_MP: return "MAX_MP";
        case ZelkUserStat::PHYSICAL_ATTACK: return "PHYSICAL_ATTACK";
        case ZelkUserStat::MAGICAL_ATTACK: return "MAGICAL_ATTACK";
        case ZelkUserStat::PHYSICAL_DEFENSE: return "PHYSICAL_DEFENSE";
        case ZelkUserStat::MAGICAL_DEFENSE: return "MAGICAL_DEFENSE";
        case ZelkUserStat::PHYSICAL_PENETRATION: return "PHYSICAL_PENETRATION";
        case ZelkUserStat::MAGICAL_PENETRATION: return "MAGICAL_PENETRATION";
        case ZelkUserStat::ATTACK_SPEED: return "ATTACK_SPEED";
        case ZelkUserStat::HIT_STAT: return "HIT_STAT";
        case ZelkUserStat::AVOID_STAT: return "AVOID_STAT";
        case ZelkUserStat::ATTACK_RANGE: return "ATTACK_RANGE";
        case ZelkUserStat::MINING_DEFENSE: return "MINING_DEFENSE";
        case ZelkUserStat::INT: return "INT";
        case ZelkUserStat::STR: return "STR";
        case ZelkUserStat::CON: return "CON";
        case ZelkUserStat::AGI: return "AGI";
        case ZelkUserStat::DEX: return "DEX";
        case ZelkUserStat::VIT: return "VIT";
        case ZelkUserStat::MINING_ATTACK: return "MINING_ATTACK";
        case ZelkUserStat::MAX_WATER: return "MAX_WATER";
    }
    return std::to_string(static_cast<int>(stat));
}

void StatCell::Initialize(ZelkUserStat stat, int value, bool isEven) {
    Initialize(stat, value);
    // Counting rows from 0, the second, fourth and so on get the band. The two-argument form
    // leaves the band as it is.
    if (bgObj) bgObj->SetActive(!isEven);
}

void StatCell::Initialize(ZelkUserStat stat, int value) {
    userStat = stat;
    if (statName) statName->SetText(StatName(stat));
    if (statValue) statValue->SetText(std::to_string(value));
}

void StatCell::RequestIncrease() const {
    // Only the stat's code is sent and the shown value is not raised in advance; a new number
    // appears when a base-stat push names this stat.
    Zelk::Scene::Play::PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_INCREASE_STAT,
                                             {Zelk::Network::RequestObject(static_cast<int32_t>(userStat))});
}

void StatCell::OnUpdateBaseStat(const std::vector<Zelk::UpdateStatData>& datas) {
    for (const auto& data : datas) {
        if (data.stat == userStat && statValue) statValue->SetText(std::to_string(data.attributeValue));
    }
}

engine::Task<void> StatCell::Start() {
    if (extendedButton) Bind(extendedButton->onClick.AddListener([this] { RequestIncrease(); }));
    // The callback uses this directly, so the subscription must not outlive the row. Rows without
    // a button subscribe too.
    Bind(SessionManager::Instance()->OnUpdateBaseStat.SubscribeScoped(
        [this](const std::vector<Zelk::UpdateStatData>& datas) { OnUpdateBaseStat(datas); }));
    return {};
}

}  // namespace Zelk
