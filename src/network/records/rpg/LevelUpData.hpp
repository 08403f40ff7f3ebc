/*
 * Carries a level-up answer: a game index, an ExpGuageData held by pointer and an integer map of
 * stat changes.
 */
#pragma once
// Answer record: R 100039 LEVELUP_USER.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/rpg/ExpGuageData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct LevelUpData : ::ResponseData {
    int32_t gameIndex = 0;
    // Null until something sets it, so test the pointer before reading through it.
    std::shared_ptr<ExpGuageData> expGuageData;
    // Keyed by plain int32_t, whereas the stat maps in RPGLoginData are keyed by ZelkUserStat.
    Zelk::Network::OrderedMap<int32_t, int32_t> statDeltaMap;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.LevelUpData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &LevelUpData::gameIndex),
                               Field("expGuageData", &LevelUpData::expGuageData),
                               Field("statDeltaMap", &LevelUpData::statDeltaMap));
    }
};

}  // namespace Rpg::Network::Data
