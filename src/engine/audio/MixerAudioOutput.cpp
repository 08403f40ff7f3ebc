/*
 * Plays sounds through SDL2_mixer, loading each file once and giving out voice ids that expire
 * when their channel is reused. The constructor opens the device; if that fails, open_ stays false
 * and every later call does nothing. Play packs a channel and its use count into an id, and the
 * other calls unpack it through Channel before touching the mixer.
 */
#include "engine/audio/MixerAudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
constexpr int kMaxChannels = 256;

// Keeps the process's standard error closed while it lives: the sound library writes its own
// lines there when a device cannot be opened (ALSA lists every configuration it tried), and the
// client says what happened in one warning of its own instead.
class QuietStandardError {
public:
    QuietStandardError() {
        // Flush before the descriptor is swapped, or text buffered earlier would end up in
        // /dev/null.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        // Without a saved copy the descriptor was never replaced, so there is nothing to restore.
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME 128, 0.3 gives 38.4 + 0.5, cut to 38.
int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

MixerAudioOutput::MixerAudioOutput() {
    std::string problem;
    {
        // The block ends before the warning below, so standard error is back by the time it is
        // logged.
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = SDL_GetError();
        } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            problem = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!problem.empty()) {
        spdlog::warn("No sound device, playing without sound ({})", problem);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!open_) return;
    // Channels must be silent before their chunks are freed, and the chunks freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void* MixerAudioOutput::Chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    chunks_[file] = chunk;
    return chunk;
}

int MixerAudioOutput::Play(const std::string& file, float volume, bool loop) {
    if (!open_) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(file));
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room for one more.
        int count = Mix_AllocateChannels(-1);
        if (count + 8 <= kMaxChannels) Mix_AllocateChannels(count + 8);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    // The channel has to fit the low 8 bits of the id, which is why kMaxChannels is 256.
    if (channel < 0 || channel >= kMaxChannels) return -1;
    Mix_Volume(channel, ToMixerVolume(volume));
    if (generation_.size() <= static_cast<size_t>(channel)) generation_.resize(channel + 1, 0);
    // 22 bits of count above 8 bits of channel keep the id non-negative. The first sound on
    // channel 3 gets 1 << 8 | 3 = 259, the next one there 515.
    int generation = ++generation_[channel] & 0x3FFFFF;
    return generation << 8 | channel;
}

int MixerAudioOutput::Channel(int voice) const {
    if (!open_ || voice < 0) return -1;
    int channel = voice & 0xFF;
    // Once channel 3 is at count 2, id 259 still carries 1 and is refused.
    if (static_cast<size_t>(channel) >= generation_.size() || (generation_[channel] & 0x3FFFFF) != voice >> 8) return -1;
    return channel;
}

void MixerAudioOutput::Stop(int voice) {
    if (int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioOutput::SetVolume(int voice, float volume) {
    if (int channel = Channel(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

bool MixerAudioOutput::IsPlaying(int voice) const {
    int channel = Channel(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
