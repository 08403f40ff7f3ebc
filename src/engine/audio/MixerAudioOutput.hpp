#pragma once
#include "engine/audio/AudioOutput.hpp"

namespace engine {

// SDL2_mixer. Each voice is a mixer channel; a voice id holds the channel and the channel's
// use count, so a stale id never stops or changes a later sound on the same channel.
class MixerAudioOutput final : public IAudioOutput {
public:
    MixerAudioOutput();
    ~MixerAudioOutput() override;
    bool IsOpen() const { return open_; }

    std::shared_ptr<AudioClipData> Load(const std::string& fullPath) override;
    int Play(const AudioClipData& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int Channel(int voice) const;

    bool open_ = false;
    std::vector<int> generation_;
};

}  // namespace engine
