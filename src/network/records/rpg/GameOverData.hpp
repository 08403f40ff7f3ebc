/*
 * Carries the closing figures of a game in one flat record: how it ended, what was obtained and
 * what was achieved. The members are independent numbers; nothing here totals or cross-checks
 * them.
 */
#pragma once
// Answer record: Z 300905 GAMEOVER.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct GameOverData : ::ResponseData {
    // Kept as a bare number, without an enum accessor like ChooseOptionData::IconType().
    int32_t gameOverType = 0;
    int32_t zelkNumber = 0;
    int32_t obtainMoney = 0;
    int32_t obtainExp = 0;
    int32_t monetizedItemValue = 0;
    int32_t killedEnemyCount = 0;
    int32_t completeEnergyStation = 0;
    int32_t foundMap = 0;
    // A frame count; turning it into a duration needs a frame rate, which the record does not
    // carry.
    int32_t playingFrame = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.GameOverData";
    // The listed members share the type int32_t, so a name paired with the wrong pointer would
    // still compile.
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameOverType", &GameOverData::gameOverType),
                               Field("zelkNumber", &GameOverData::zelkNumber),
                               Field("obtainMoney", &GameOverData::obtainMoney),
                               Field("obtainExp", &GameOverData::obtainExp),
                               Field("monetizedItemValue", &GameOverData::monetizedItemValue),
                               Field("killedEnemyCount", &GameOverData::killedEnemyCount),
                               Field("completeEnergyStation", &GameOverData::completeEnergyStation),
                               Field("foundMap", &GameOverData::foundMap),
                               Field("playingFrame", &GameOverData::playingFrame));
    }
};

}  // namespace Rpg::Network::Data
