/*
 * Pairs a nested player profile with the time at which the account is to be deleted.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/common/SimpleUserData.hpp"

namespace Quorlo::Network::Data {

// An account that awaits deletion.
struct UserDeletionData : ::ResponseData {
    // Null until a profile is set, so test it before use. Copies of the record share the same
    // profile object; a change made through one shows in the other.
    std::shared_ptr<SimpleUserData> userData;
    int64_t deleteTime = 0;  // deletion time, Unix time in milliseconds

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.UserDeletionData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("userData", &UserDeletionData::userData),
                               Zelk::Network::Field("deleteTime", &UserDeletionData::deleteTime));
    }
};

}  // namespace Quorlo::Network::Data
