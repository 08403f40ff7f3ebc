#pragma once
// The client's window or its absence. Both backends offer the same calls: poll input, draw a
// frame on a surface, present it, write a screenshot. The headless one has no window and no
// sound and is what tests and CI use.
#include "engine/render/DrawSurface.hpp"
#include "engine/render/InputEvent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class IAudioOutput;

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual bool IsHeadless() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Input since the last call, in arrival order.
    virtual std::vector<InputEvent> PollEvents() = 0;
    // The surface of the frame being drawn.
    virtual IDrawSurface& Surface() = 0;
    virtual void Present() = 0;
    // Writes the last presented frame as PNG; false when it cannot (headless has no pixels).
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual IAudioOutput& Audio() = 0;
};

struct BackendOptions {
    bool window = false;
    int width = 1280;
    int height = 720;
    std::string title = "Zelk";
    std::string fontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    std::string resourceRoot;  // sprites are loaded from here
};

// The window backend when asked for and a display is there; otherwise the headless one (with a
// warning when a window was asked for).
std::unique_ptr<IBackend> CreateBackend(const BackendOptions& options);
std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendOptions& options);
// Null (and logged) when no window can be opened.
std::unique_ptr<IBackend> CreateWindowBackend(const BackendOptions& options);

// Whether a display is there to open a window on (DISPLAY or WAYLAND_DISPLAY set).
bool DisplayAvailable();

}  // namespace engine
