#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <filesystem>

namespace engine {

AudioClip LoadAudioClip(const std::string& resourceRoot, const std::string& relativePath) {
    namespace fs = std::filesystem;
    if (relativePath.empty() || relativePath.find("..") != std::string::npos || relativePath.find('\\') != std::string::npos ||
        relativePath.front() == '/')
        return nullptr;
    for (const char* ext : {"", ".wav", ".ogg", ".mp3"}) {
        fs::path full = fs::path(resourceRoot) / (relativePath + ext);
        std::error_code ec;
        if (!fs::is_regular_file(full, ec)) continue;
        if (auto clip = AudioOutput::Current().Load(full.string())) return clip;
    }
    return nullptr;
}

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
    voice_ = AudioOutput::Current().Play(*clip, mute ? 0 : volume_, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) AudioOutput::Current().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioOutput::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    AudioOutput::Current().Play(*oneShot, mute ? 0 : std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false);
}

}  // namespace engine
