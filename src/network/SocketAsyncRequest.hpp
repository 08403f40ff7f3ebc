#pragma once
// One awaited request: the accepted answer codes and the source its task waits on.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Task.hpp"
#include "network/RecordRegistry.hpp"

namespace Zelk::Network {

struct SocketAsyncRequest {
    SocketAsyncRequest(engine::CompletionSource<AnswerRecord> source, int32_t requestCode,
                       const std::vector<int32_t>& accepted)
        : requestCode(requestCode), responseCodes(accepted), tcs(std::move(source)) {}

    // The code is one of the accepted ones, and the record passes the waiter's own test when
    // it has one (run on the receive thread, before anyone else sees the record).
    bool Accepts(int32_t code, const AnswerRecord& record) const {
        for (int32_t c : responseCodes) {
            if (c == code) return !acceptRecord || acceptRecord(record);
        }
        return false;
    }

    int32_t requestCode;                  // the code sent; matching does not use it
    std::vector<int32_t> responseCodes;   // accepted answer codes, in the caller's order
    engine::CompletionSource<AnswerRecord> tcs;
    uint64_t timeoutId = 0;
    std::function<bool(const AnswerRecord&)> acceptRecord;  // empty: every record of an accepted code
};

}  // namespace Zelk::Network
