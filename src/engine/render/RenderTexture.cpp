/*
 * Gives each render texture its own numbered key; the atomic counter allows construction on
 * several threads.
 */
#include "engine/render/RenderTexture.hpp"

#include <atomic>

namespace engine {

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {
    static std::atomic<int> next{1};
    key_ = std::string(kKeyPrefix) + std::to_string(next++);
}

}  // namespace engine
