#include "network/BufferPool.hpp"

#include <algorithm>

namespace Zelk::Network {

BufferPool& BufferPool::Shared() {
    static BufferPool* pool = new BufferPool();
    return *pool;
}

std::vector<uint8_t> BufferPool::Rent(std::size_t minSize) {
    {
        std::lock_guard lock(mutex_);
        // The smallest kept buffer that is large enough.
        auto best = free_.end();
        for (auto it = free_.begin(); it != free_.end(); ++it) {
            if (it->size() >= minSize && (best == free_.end() || it->size() < best->size())) best = it;
        }
        if (best != free_.end()) {
            std::vector<uint8_t> buffer = std::move(*best);
            free_.erase(best);
            return buffer;
        }
    }
    return std::vector<uint8_t>(minSize, 0);
}

void BufferPool::Return(std::vector<uint8_t> buffer) {
    if (buffer.empty()) return;
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    std::lock_guard lock(mutex_);
    if (free_.size() < kMaxKept) {
        free_.push_back(std::move(buffer));
    } else {
        // Keep the larger buffers: replace the smallest when this one is bigger.
        auto smallest = std::min_element(free_.begin(), free_.end(),
                                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
        if (smallest->size() < buffer.size()) *smallest = std::move(buffer);
    }
}

}  // namespace Zelk::Network
