#pragma once
// The fixed grid of the seven main base stats, one row each in a fixed order.

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "network/codec/OrderedMap.hpp"
#include "screens/items/StatCell.hpp"

namespace Zelk {

using StatMap = Zelk::Network::OrderedMap<ZelkUserStat, int32_t>;
// Makes one stat row under `parent`.
using StatRowTemplate = std::function<StatCell&(engine::GameObject& parent)>;

class StatGrid : public engine::Component {
public:
    StatRowTemplate statTemplate;
    std::map<ZelkUserStat, engine::Handle<StatCell>> statCells;
    std::vector<ZelkUserStat> statIndexList{ZelkUserStat::MAX_HP,           ZelkUserStat::PHYSICAL_ATTACK,
                                            ZelkUserStat::MAGICAL_ATTACK,   ZelkUserStat::PHYSICAL_DEFENSE,
                                            ZelkUserStat::MAGICAL_DEFENSE,  ZelkUserStat::HIT_STAT,
                                            ZelkUserStat::AVOID_STAT};

    // One new row per listed stat, in the list's order; a stat the map lacks shows 0 (logged).
    void SetData(const StatMap& stats);
};

}  // namespace Zelk
