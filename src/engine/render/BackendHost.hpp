#pragma once
// Hooks a backend into the frame loop: at the start of each frame its input is fed to the UI
// (the quit event ends the loop); after the frame the UI is drawn and presented. Its audio
// output becomes the current one. Undone when the host is destroyed.
#include <cstdint>

#include "engine/Subscription.hpp"
#include "engine/render/Backend.hpp"

namespace engine {

class BackendHost {
public:
    explicit BackendHost(IBackend& backend);
    ~BackendHost();
    BackendHost(const BackendHost&) = delete;
    BackendHost& operator=(const BackendHost&) = delete;

    // What one frame does without the frame loop (tests): input, then drawing.
    void PumpInput();
    void Render();

private:
    IBackend& backend_;
    Subscription input_;
    Subscription render_;
    bool unloadRequested_ = false;
    std::int64_t unloadRequestFrame_ = 0;
};

}  // namespace engine
