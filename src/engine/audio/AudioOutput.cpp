/*
 * Keeps a list of the sounds asked for without playing them, and hands callers the installed
 * output or, with none installed, this silent one.
 */
#include "engine/audio/AudioOutput.hpp"

namespace engine {

int SilentAudioOutput::Play(const std::string& file, float volume, bool loop) {
    voices_.push_back({file, volume, loop, true});
    // Voices are never removed, so an index stays valid as an id: the third Play returns 2 even
    // after voice 0 stopped.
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

// The slot keeps a bare pointer and owns nothing; null brings the silent fallback back.
void AudioOutput::Set(IAudioOutput* output) { CurrentSlot() = output; }

}  // namespace engine
