/*
 * Lends out byte buffers and keeps returned ones under a mutex, with keptBytes_ tracking the
 * summed capacity of the free list.
 */
#include "network/BufferPool.hpp"

namespace Zelk::Network {

BufferPool& BufferPool::Shared() {
    // Never deleted, so code running during static destruction can still use it.
    static BufferPool* pool = new BufferPool();
    return *pool;
}

ByteBuffer BufferPool::Rent(std::size_t minSize) {
    {
        std::lock_guard lock(mutex_);
        auto best = free_.end();
        for (auto it = free_.begin(); it != free_.end(); ++it) {
            // Best fit: asked for 100 with 64, 256 and 128 kept, it picks 128.
            if (it->Capacity() >= minSize && (best == free_.end() || it->Capacity() < best->Capacity())) best = it;
        }
        if (best != free_.end()) {
            ByteBuffer buffer = std::move(*best);
            free_.erase(best);
            keptBytes_ -= buffer.Capacity();
            return buffer;
        }
    }
    return ByteBuffer(minSize);
}

void BufferPool::Return(ByteBuffer buffer) {
    const std::size_t size = buffer.Capacity();
    if (size == 0 || size > kMaxKeptBuffer) return;
    std::lock_guard lock(mutex_);
    // A buffer that would pass the total is simply freed.
    if (keptBytes_ + size > kMaxKeptTotal) return;
    keptBytes_ += size;
    free_.push_back(std::move(buffer));
}

std::size_t BufferPool::KeptBytes() const {
    std::lock_guard lock(mutex_);
    return keptBytes_;
}

std::size_t BufferPool::KeptCount() const {
    std::lock_guard lock(mutex_);
    return free_.size();
}

}  // namespace Zelk::Network
