/*
 * Creates one row per entry of statIndexList and records it in statCells. Each SetData call adds a
 * full set of rows, and statCells then points to the newest ones.
 */
#include "screens/items/StatGrid.hpp"

#include <spdlog/spdlog.h>

namespace Zelk {

void StatGrid::SetData(const StatMap& stats) {
    if (!statTemplate) return;
    for (auto stat : statIndexList) {
        auto& cell = statTemplate(gameObject());
        auto found = stats.find(stat);
        int value = 0;
        if (found != stats.end()) {
            value = found->second;
        } else {
            spdlog::warn("stat grid: the base stats have no {}; it shows 0", StatName(stat));
        }
        cell.Initialize(stat, value);
        statCells[stat] = &cell;
    }
}

}  // namespace Zelk
