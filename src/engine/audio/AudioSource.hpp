#pragma once
// A sound source on an object: a clip, a volume, looping; Play starts the clip from its start
// (stopping what the source played before); PlayOneShot plays a clip once at volume times
// volumeScale, overlapping earlier one-shots and the source's own clip.
#include "engine/Component.hpp"
#include "engine/audio/AudioOutput.hpp"

#include <memory>
#include <string>

namespace engine {

using AudioClip = std::shared_ptr<AudioClipData>;

// Loads a clip from the resource root by relative path ("Sounds/SFX/portal"), trying the path as
// it stands and then with .wav, .ogg and .mp3. A missing clip, or a path that leaves the
// resource root, gives null.
AudioClip LoadAudioClip(const std::string& resourceRoot, const std::string& relativePath);

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1;
    int voice_ = -1;
};

}  // namespace engine
