#pragma once
// Request frames for the peer's game-server tests, as the client's connection would hand them over.
#include <cstdint>
#include <utility>
#include <vector>

#include "peer/LoopbackPeer.hpp"

namespace Zelk::Peer {

inline RequestFrame Request(int32_t code, std::vector<uint8_t> body = {}, int connection = 1) {
    RequestFrame f;
    f.code = code;
    f.body = std::move(body);
    f.length = static_cast<int32_t>(f.body.size()) + 4;
    f.connection = connection;
    return f;
}

}  // namespace Zelk::Peer
