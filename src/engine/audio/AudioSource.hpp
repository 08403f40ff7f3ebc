#pragma once
// A sound source on an object: a clip, a volume, looping; Play starts the clip from its start
// (stopping what the source played before); PlayOneShot plays a clip once at volume times
// volumeScale, overlapping earlier one-shots and the source's own clip. Clips come from
// Resources::LoadAudioClip (a missing clip is nothing, and plays nothing).
#include "engine/Component.hpp"
#include "engine/Resources.hpp"
#include "engine/audio/AudioOutput.hpp"

#include <optional>

namespace engine {

class AudioSource : public Component {
public:
    std::optional<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const std::optional<AudioClip>& oneShot, float volumeScale = 1.0f);

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1;
    int voice_ = -1;
};

}  // namespace engine
