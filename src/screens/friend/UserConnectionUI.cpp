/*
 * Switches between the online and offline objects and words the time since the last sign-in. Show
 * also sets the offline text for online players, so it is filled in before that object is shown.
 * The text is worked out once per call and does not advance by itself.
 */
#include "screens/friend/UserConnectionUI.hpp"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/GameObject.hpp"
#include "foundation/localization/LocalizationExtension.hpp"

namespace Zelk::Screens::Friend {

namespace {

int64_t LocalWallClockMillis() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // timegm reads the local fields as UTC: at 00:00 UTC in a UTC+9 zone the result is 32,400,000
    // ms ahead of Unix time.
    return static_cast<int64_t>(timegm(&local)) * 1000 + millis % 1000;
}

}  // namespace

std::function<int64_t()>& UserConnectionUI::LocalClock() {
    static std::function<int64_t()> clock = LocalWallClockMillis;
    return clock;
}

// Each division rounds down: 7,500,000 ms is 7500 s, 125 minutes, so 2 hours. A negative elapsed
// time also lands in the first case.
UserConnectionUI::Since UserConnectionUI::LastSeen(int64_t elapsedMillis) {
    const int64_t seconds = elapsedMillis / 1000;
    if (seconds < 60) return {"UI/social_recently", seconds};
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return {"UI/social_minutes_ago", minutes};
    const int64_t hours = minutes / 60;
    if (hours < 24) return {"UI/social_hours_ago", hours};
    return {"UI/social_days_ago", hours / 24};
}

void UserConnectionUI::Show(bool online, int64_t lastLoginTime) {
    if (onlineRoot) onlineRoot->SetActive(online);
    if (offlineRoot) offlineRoot->SetActive(!online);
    SetOfflineText(lastLoginTime);
}

void UserConnectionUI::SetOfflineText(int64_t lastLoginTime) {
    auto* text = offlineText.Get();
    if (text == nullptr) return;
    const auto since = LastSeen(LocalClock()() - lastLoginTime);
    Zelk::Common::Localization::LocalizationExtension::SetTerm(
        *text, Zelk::Common::Localization::LocalizationData(since.term, {{"p1", std::to_string(since.count)}}));
}

}  // namespace Zelk::Screens::Friend
