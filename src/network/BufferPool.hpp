#pragma once
// Shared pool of byte buffers for answer bodies: a buffer is taken with at least
// the size asked for and given back cleared, so steady traffic allocates no new
// body buffers.

#include <cstdint>
#include <mutex>
#include <vector>

namespace Zelk::Network {

class BufferPool {
public:
    static BufferPool& Shared();

    // A buffer whose size() is at least `minSize` (its bytes are zero).
    std::vector<uint8_t> Rent(std::size_t minSize);
    // Clears the buffer's bytes and keeps it for a later Rent.
    void Return(std::vector<uint8_t> buffer);

private:
    static constexpr std::size_t kMaxKept = 16;
    std::mutex mutex_;
    std::vector<std::vector<uint8_t>> free_;
};

}  // namespace Zelk::Network
