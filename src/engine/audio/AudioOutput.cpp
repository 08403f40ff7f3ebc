#include "engine/audio/AudioOutput.hpp"

#include <filesystem>

namespace engine {

std::shared_ptr<AudioClipData> SilentAudioOutput::Load(const std::string& fullPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) return nullptr;
    return std::make_shared<AudioClipData>(AudioClipData{fullPath, nullptr});
}

int SilentAudioOutput::Play(const AudioClipData& clip, float volume, bool loop) {
    voices_.push_back({clip.path, volume, loop, true});
    return static_cast<int>(voices_.size()) - 1;
}

void SilentAudioOutput::Stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].playing = false;
}

void SilentAudioOutput::SetVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].volume = volume;
}

bool SilentAudioOutput::IsPlaying(int voice) const {
    return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].playing;
}

namespace {
IAudioOutput*& CurrentSlot() {
    static IAudioOutput* current = nullptr;
    return current;
}
}  // namespace

IAudioOutput& AudioOutput::Current() {
    static SilentAudioOutput fallback;
    IAudioOutput* current = CurrentSlot();
    return current ? *current : fallback;
}

void AudioOutput::Set(IAudioOutput* output) { CurrentSlot() = output; }

}  // namespace engine
