#pragma once
#include "engine/audio/AudioOutput.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

// SDL2_mixer. Each voice is a mixer channel; a voice id holds the channel and the channel's
// use count, so a stale id never stops or changes a later sound on the same channel.
class MixerAudioOutput final : public IAudioOutput {
public:
    MixerAudioOutput();
    ~MixerAudioOutput() override;
    bool IsOpen() const { return open_; }

    int Play(const std::string& file, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int Channel(int voice) const;
    // The loaded sound of `file`, or null (a file that does not load is tried again next time).
    void* Chunk(const std::string& file);

    bool open_ = false;
    std::vector<int> generation_;
    std::map<std::string, void*> chunks_;
};

}  // namespace engine
