#pragma once
// Where sound goes. The window backend plays through SDL2_mixer; the headless backend is
// silent but keeps track of what would play.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A loaded sound. `data` belongs to the output that loaded it.
struct AudioClipData {
    std::string path;
    std::shared_ptr<void> data;
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Null when the file is missing or unreadable.
    virtual std::shared_ptr<AudioClipData> Load(const std::string& fullPath) = 0;
    // Starts a voice; returns its id (negative when nothing could play).
    virtual int Play(const AudioClipData& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

class SilentAudioOutput final : public IAudioOutput {
public:
    struct Voice {
        std::string path;
        float volume;
        bool loop;
        bool playing;
    };

    std::shared_ptr<AudioClipData> Load(const std::string& fullPath) override;
    int Play(const AudioClipData& clip, float volume, bool loop) override;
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
