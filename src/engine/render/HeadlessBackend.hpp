/*
 * Stands in for a window where there is none: input comes from a queue, drawing goes to a
 * recording and audio to a silent output. Events passed to Inject wait until the next PollEvents,
 * in the order they were added.
 */
#pragma once
#include "engine/audio/AudioOutput.hpp"
#include "engine/render/Backend.hpp"

namespace engine {

// No window, no sound: the surface records the draw calls; tests queue input with Inject.
class HeadlessBackend final : public IBackend {
public:
    explicit HeadlessBackend(const BackendOptions& options);
    bool IsHeadless() const override { return true; }
    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    std::vector<InputEvent> PollEvents() override;
    IDrawSurface& Surface() override { return surface_; }
    // Counts frames and leaves the recorded surface as it is.
    void Present() override { ++presented_; }
    // No pixels are rendered here, so there is nothing to save.
    bool SaveScreenshot(const std::string&) override { return false; }
    IAudioOutput& Audio() override { return audio_; }

    void Inject(const InputEvent& event) { queued_.push_back(event); }
    const RecordingSurface& Recorded() const { return surface_; }
    int PresentedFrames() const { return presented_; }

private:
    RecordingSurface surface_;
    SilentAudioOutput audio_;
    std::vector<InputEvent> queued_;
    int presented_ = 0;
};

}  // namespace engine
