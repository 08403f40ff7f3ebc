/*
 * Drives at most one tracked voice on the current output, with -1 in voice_ meaning none, so every
 * call on that voice is skipped until Play has stored an id.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ >= 0) AudioOutput::Current().SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = AudioOutput::Current().Play(clip->file.string(), mute ? 0 : volume_, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) AudioOutput::Current().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioOutput::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::optional<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // The returned id is dropped, so Stop and SetVolume do not reach a one-shot once it has
    // started.
    AudioOutput::Current().Play(oneShot->file.string(), mute ? 0 : std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false);
}

}  // namespace engine
