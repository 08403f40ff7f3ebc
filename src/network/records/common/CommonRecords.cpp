/*
 * Registers the eight records shared by both families. RegisterRpgAndZelkRecords does not call
 * this function, so a program that needs both groups has to call both.
 */
#include "network/RecordRegistry.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/FriendChatData.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/common/StringResponseData.hpp"
#include "network/records/common/UserDeletionData.hpp"

namespace Zelk::Network {

void RegisterCommonRecords() {
    using namespace Quorlo::Network::Data;
    // The short names rely on the using-directive above, which ends with this function.
    RegisterRecord<EmptyResponseData>();
    RegisterRecord<IntResponseData>();
    RegisterRecord<Int64ResponseData>();
    RegisterRecord<StringResponseData>();
    RegisterRecord<ChatData>();
    RegisterRecord<FriendChatData>();
    RegisterRecord<FriendData>();
    RegisterRecord<UserDeletionData>();
}

}  // namespace Zelk::Network
