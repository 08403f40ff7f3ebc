#pragma once
// Shared pool of byte buffers for answer bodies. A buffer is taken with room for at
// least the size asked for; its bytes are whatever the last user left (every read
// overwrites what it uses), so neither taking nor giving back clears anything.
// Only buffers up to kMaxKeptBuffer bytes are kept, and at most kMaxKeptTotal bytes in
// all, so one large answer does not stay in memory for the life of the process and
// small answers keep getting small buffers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelk::Network {

// An uninitialised byte buffer of a fixed capacity.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t capacity)
        : data_(capacity > 0 ? std::make_unique_for_overwrite<uint8_t[]>(capacity) : nullptr), capacity_(capacity) {}

    uint8_t* Data() { return data_.get(); }
    const uint8_t* Data() const { return data_.get(); }
    std::size_t Capacity() const { return capacity_; }

private:
    std::unique_ptr<uint8_t[]> data_;
    std::size_t capacity_ = 0;
};

class BufferPool {
public:
    static constexpr std::size_t kMaxKeptBuffer = 1024 * 1024;
    static constexpr std::size_t kMaxKeptTotal = 4 * 1024 * 1024;

    static BufferPool& Shared();

    // A kept buffer of at least `minSize` bytes (the smallest such), else a new one.
    ByteBuffer Rent(std::size_t minSize);
    // Keeps the buffer for a later Rent when it is small enough and the pool has room.
    void Return(ByteBuffer buffer);

    std::size_t KeptBytes() const;
    std::size_t KeptCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<ByteBuffer> free_;
    std::size_t keptBytes_ = 0;
};

}  // namespace Zelk::Network
