#pragma once

#include <cstdint>

namespace Quorlo::Network::Data {

// Kind of a chat line; Int32 on the wire. Other values decode as their number.
enum class ChatType : int32_t {
    Chat = 0,
    System = 2,
};

}  // namespace Quorlo::Network::Data
