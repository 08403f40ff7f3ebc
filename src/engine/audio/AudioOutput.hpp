#pragma once
// Where sound goes. The window backend plays through SDL2_mixer; the headless backend is
// silent but keeps track of what would play. Outputs load a clip's file on its first play and
// keep it.
#include <string>
#include <vector>

namespace engine {

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Starts a voice of the sound file; returns its id (negative when nothing could play).
    virtual int Play(const std::string& file, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

class SilentAudioOutput final : public IAudioOutput {
public:
    struct Voice {
        std::string file;
        float volume;
        bool loop;
        bool playing;
    };

    int Play(const std::string& file, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    const std::vector<Voice>& Voices() const { return voices_; }

private:
    std::vector<Voice> voices_;
};

// The process's current output: the backend's, or a silent one before a backend exists.
class AudioOutput {
public:
    static IAudioOutput& Current();
    static void Set(IAudioOutput* output);
};

}  // namespace engine
