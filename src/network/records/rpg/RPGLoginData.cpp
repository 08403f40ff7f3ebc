/*
 * Works out the unspent stat points by summing base stats and taking the sum from a level-based
 * budget.
 */
#include "network/records/rpg/RPGLoginData.hpp"

namespace Rpg::Network::Data {

int32_t RPGLoginData::GetRemainingPoint() const {
    using Zelk::Network::Data::ZelkUserStat;
    int32_t spent = 0;
    for (const auto& [stat, value] : baseStatMap) {
        switch (stat) {
            case ZelkUserStat::INT:
            case ZelkUserStat::STR:
            case ZelkUserStat::CON:
            case ZelkUserStat::AGI:
            case ZelkUserStat::DEX:
            case ZelkUserStat::VIT:
                spent += value;
                break;
            default:
                break;
        }
    }
    // Level 3 gives 15 + 25 = 40, and six stats of 5 leave 10. There is no floor, so a larger sum
    // yields a negative result.
    return level * 5 + 25 - spent;
}

}  // namespace Rpg::Network::Data
