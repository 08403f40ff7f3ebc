/*
 * Chooses between a window and the headless backend. A window is tried when the options ask for
 * one and a display variable is set; otherwise, or when opening it fails, the headless backend
 * takes over, so the result is not null.
 */
#include "engine/render/HeadlessBackend.hpp"

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine {

HeadlessBackend::HeadlessBackend(const BackendOptions& options) : surface_(options.width, options.height) {}

std::vector<InputEvent> HeadlessBackend::PollEvents() {
    // Swapping leaves the queue empty, so an injected event is delivered once.
    std::vector<InputEvent> out;
    out.swap(queued_);
    return out;
}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as no display.
    return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

std::unique_ptr<IBackend> CreateBackend(const BackendOptions& options) {
    if (options.window) {
        if (!DisplayAvailable()) {
            spdlog::warn("No display is available; running headless");
        } else if (auto window = CreateWindowBackend(options)) {
            return window;
        } else {
            spdlog::warn("The window could not be opened; running headless");
        }
    }
    return CreateHeadlessBackend(options);
}

}  // namespace engine
