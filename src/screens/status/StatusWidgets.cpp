/*
 * Turns the session's experience counters into a percentage, formats it in two styles and keeps
 * the labels showing it. Each Start draws once from the current session, then subscribes through
 * Bind. Later OnUpdateExp events call ShowExp, which reads the session again and ignores the
 * event's argument. Both formatters round to whole hundredths first and build the text from
 * integers.
 */
#include "screens/status/StatusWidgets.hpp"

#include <cmath>
#include <cstdlib>

#include "login/session/SessionManager.hpp"

namespace Zelk::Status {

namespace {

// The percentage in hundredths, rounded half away from zero.
long long Hundredths(float percent) { return std::llround(static_cast<double>(percent) * 100.0); }

std::string Grouped(long long whole) {
    std::string digits = std::to_string(whole);
    // Commas go in from the right, so an insertion never shifts a position still to come: 1234567
    // gets one at 4, then at 1, giving 1,234,567. Stopping at 0 keeps a comma off the front of
    // 123456.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

float ExpPercent(int accExp, int startAccExp, int goalAccExp) {
    // An empty range would divide by zero below, so it counts as complete.
    if (goalAccExp == startAccExp) return 100.0f;
    // The result is not clamped: 50 in a range from 100 to 200 gives -50, and 250 gives 150.
    return static_cast<float>(accExp - startAccExp) / static_cast<float>(goalAccExp - startAccExp) * 100.0f;
}

std::string ExpText(float percent) {
    const long long h = Hundredths(percent);
    // The sign is split off before the digits are taken, so -0.5 (h = -50) keeps its minus
    // although its whole part is 0, and prints as -0.50.
    const long long magnitude = std::llabs(h);
    const long long frac = magnitude % 100;
    return std::string("Exp ") + (h < 0 ? "-" : "") + Grouped(magnitude / 100) + "." + (frac < 10 ? "0" : "") +
           std::to_string(frac) + "%";
}

std::string ExpAmountText(float percent) {
    const long long h = Hundredths(percent);
    const long long magnitude = std::llabs(h);
    long long frac = magnitude % 100;
    std::string text = (h < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (frac != 0) {
        std::string decimals = (frac < 10 ? "0" : "") + std::to_string(frac);
        // One removal is enough because frac is not 0 here: 50 becomes "5", while 5 was padded to
        // "05" and stays.
        if (decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return text + "%";
}

}  // namespace Zelk::Status

namespace {

float SessionPercent() {
    const auto& session = SessionManager::Instance()->Session();
    if (!session) return 0;
    return Zelk::Status::ExpPercent(session->accExp, session->startAccExp, session->goalAccExp);
}

}  // namespace

void CharacterInfoUI::ShowExp() {
    if (expText) expText->SetText(Zelk::Status::ExpText(SessionPercent()));
}

engine::Task<void> CharacterInfoUI::Start() {
    auto* session = SessionManager::Instance();
    if (levelText && session->Session()) levelText->SetText(std::to_string(session->Session()->level));
    ShowExp();
    // The new level comes from the event's own data, and the label keeps its old text when the
    // event has no gauge data.
    Bind(session->OnLevelUp.SubscribeScoped([this](const Rpg::Network::Data::LevelUpData& data) {
        if (levelText && data.expGuageData) levelText->SetText(std::to_string(data.expGuageData->level));
    }));
    Bind(session->OnUpdateExp.SubscribeScoped([this](const int&) { ShowExp(); }));
    return {};
}

void ExpUI::ShowExp() {
    if (expAmountText) expAmountText->SetText(Zelk::Status::ExpAmountText(SessionPercent()));
}

engine::Task<void> ExpUI::Start() {
    ShowExp();
    Bind(SessionManager::Instance()->OnUpdateExp.SubscribeScoped([this](const int&) { ShowExp(); }));
    return {};
}

void LevelUpUI::LevelUp(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
    if (animator) animator->Play(kState, 0);
}
