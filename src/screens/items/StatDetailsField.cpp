/*
 * Lists the session's current stats as rows while the panel is enabled. Each update passes through
 * SetData, which filters and sorts the stats and then writes them by position into existing rows,
 * adding rows when there are too few.
 */
#include "screens/items/StatDetailsField.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "login/session/SessionManager.hpp"

namespace Zelk {

void StatDetailsField::SetData(const StatMap& stats) {
    auto* root = statRoot.Get();
    if (root == nullptr) return;
    std::vector<std::pair<ZelkUserStat, int32_t>> listed;
    for (const auto& [stat, value] : stats) {
        // The cut-off is the code of INT itself, so INT and every stat with a higher code are left
        // out.
        if (static_cast<int>(stat) < static_cast<int>(ZelkUserStat::INT)) listed.emplace_back(stat, value);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a.first) < static_cast<int>(b.first); });
    for (std::size_t n = 0; n < listed.size(); ++n) {
        StatCell* cell = nullptr;
        if (root->ChildCount() > n) cell = root->Child(n)->GetComponent<StatCell>();
        if (cell == nullptr) {
            // Without a template the fill stops at the first missing row; the rows before it are
            // already updated.
            if (!statTemplate) return;
            cell = &statTemplate(*root);
        }
        cell->Initialize(listed[n].first, listed[n].second, n % 2 == 0);
    }
}

void StatDetailsField::OnEnable() {
    // The callback captures this, so OnDisable must dispose the subscription to stop updates
    // reaching a disabled panel.
    currentStat_ = SessionManager::Instance()->OnUpdateCurrentStat.SubscribeScoped(
        [this](const SessionManager::StatMap& stats) { SetData(stats); });
}

void StatDetailsField::OnDisable() { currentStat_.Dispose(); }

engine::Task<void> StatDetailsField::Start() {
    if (closeBtn) Bind(closeBtn->onClick.AddListener([this] { gameObject().SetActive(false); }));
    return {};
}

}  // namespace Zelk
