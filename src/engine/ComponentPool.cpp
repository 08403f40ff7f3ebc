// Component allocation: each block starts with a small header naming the pool it came from,
// so that a component goes back to its class's pool whoever deletes it.

#include <cstddef>
#include <mutex>
#include <new>

#include "engine/Component.hpp"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;  // the sanitizers must see every component's own allocation
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kChunkBytes = 64 * 1024;

std::mutex& PoolMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// A component made outside AddComponent (or whose pool was not set) uses the plain heap.
detail::ComponentPool* const kNoPool = nullptr;

}  // namespace

namespace detail {

ComponentPool*& NextComponentPool() {
    thread_local ComponentPool* next = nullptr;
    return next;
}

void* ComponentPool::Allocate() {
    std::lock_guard lock(PoolMutex());
    if (free_ != nullptr) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    const std::size_t bytes = (kHeader + blockBytes_ + kHeader - 1) / kHeader * kHeader;
    if (cursor_ == nullptr || cursor_ + bytes > end_) {
        // Chunks are kept for the life of the program; their blocks are reused.
        const std::size_t chunk = bytes > kChunkBytes / 4 ? bytes : kChunkBytes;
        cursor_ = static_cast<char*>(::operator new(chunk));
        end_ = cursor_ + chunk;
    }
    void* p = cursor_;
    cursor_ += bytes;
    return p;
}

void ComponentPool::Free(void* block) noexcept {
    std::lock_guard lock(PoolMutex());
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_;
    free_ = b;
}

}  // namespace detail

void* Component::operator new(std::size_t size) {
    detail::ComponentPool* pool = detail::NextComponentPool();
    detail::NextComponentPool() = nullptr;
    if (!kPooled) return ::operator new(size);
    if (pool != nullptr && pool->BlockBytes() < size) pool = kNoPool;
    char* block = static_cast<char*>(pool != nullptr ? pool->Allocate() : ::operator new(size + kHeader));
    *reinterpret_cast<detail::ComponentPool**>(block) = pool;
    return block + kHeader;
}

void Component::operator delete(void* p) noexcept {
    if (p == nullptr) return;
    if (!kPooled) {
        ::operator delete(p);
        return;
    }
    char* block = static_cast<char*>(p) - kHeader;
    detail::ComponentPool* pool = *reinterpret_cast<detail::ComponentPool**>(block);
    if (pool != nullptr) {
        pool->Free(block);
    } else {
        ::operator delete(block);
    }
}

}  // namespace engine
