/*
 * Plays one music track and one-shot effects at the volumes the player's options give. Start
 * subscribes to option updates, picks the two audio sources and reads the options once; until then
 * the switches are off and the volumes zero. Playing a sound takes the switch and volume stored at
 * that moment. The effect calls share one path: find the clip in the cache or load it, set the
 * source's volume, then play it with a scale.
 */
#include "app/SoundController.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "app/play/PlaySceneServices.hpp"
#include "engine/GameObject.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace {

// An empty name counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters because isspace is undefined for negative values.
bool IsBlank(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

engine::Task<void> SoundController::Start() {
    if (auto* data = Zelk::Common::Manager::DataManager::Instance()) {
        optionSubscription_ = data->OnUpdateOptionData.SubscribeScoped([this](const auto&) { OnUpdateOptionData(); });
        Bind(optionSubscription_);
    }
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    if (sources.size() < 2) throw std::runtime_error("SoundController needs two audio sources (music, effects)");
    bgmSource = sources[0];
    sfxSource = sources[1];
    // Reads the options already stored, so that the fields leave their silent defaults without
    // waiting for an update.
    OnUpdateOptionData();
    co_return;
}

void SoundController::OnDestroy() {
    optionSubscription_.Dispose();
    Singleton<SoundController>::OnDestroy();
}

void SoundController::OnUpdateOptionData() {
    auto* data = Zelk::Common::Manager::DataManager::Instance();
    if (data == nullptr) return;
    const auto& options = data->OptionDatas();
    auto value = [&](const char* key) -> std::optional<int> {
        auto found = options.find(key);
        if (found == options.end()) return std::nullopt;
        return found->second;
    };
    // Options hold percentages, so 35 becomes 0.35; a missing key means full volume, and a missing
    // switch below means on.
    bgmVolume = value("BGMVolume") ? static_cast<float>(*value("BGMVolume")) / 100.0f : 1.0f;
    sfxVolume = value("SFXVolume") ? static_cast<float>(*value("SFXVolume")) / 100.0f : 1.0f;
    bgmOn = value("BGMOnOff") ? *value("BGMOnOff") != 0 : true;
    sfxOn = value("SFXOnOff") ? *value("SFXOnOff") != 0 : true;
}

void SoundController::PlayBGM(int mapTheme) {
    if (!bgmSource) return;
    bgmSource->clip = engine::Resources::LoadAudioClip(fmt::format(kBgmPathFormat, mapTheme));
    bgmSource->SetVolume(bgmOn ? bgmVolume : 0.0f);
    bgmSource->Play();
}

std::optional<engine::AudioClip> SoundController::FindClip(const std::string& clipName) {
    if (IsBlank(clipName)) return std::nullopt;
    if (auto cached = cachedClip.find(clipName); cached != cachedClip.end()) return cached->second;
    // Resources confines the path to the resource root: a name with "..", a backslash or an
    // absolute path loads nothing.
    auto clip = engine::Resources::LoadAudioClip(std::string(kSfxFolder) + clipName);
    // A failed load is not cached, so the next request for that name tries again.
    if (!clip) return std::nullopt;
    cachedClip.emplace(clipName, *clip);
    return clip;
}

void SoundController::PlayOneShot(const std::string& clipName, float scale) {
    auto clip = FindClip(clipName);
    if (!clip || !sfxSource) return;
    sfxSource->SetVolume(sfxOn ? sfxVolume : 0.0f);
    sfxSource->PlayOneShot(clip, scale);
}

void SoundController::PlaySFX(const std::string& clipName) { PlayOneShot(clipName, 1.0f); }

std::optional<float> SoundController::DistanceScale(float d, float maxDistanceY) {
    // The first 30 percent of the range plays at full scale. With a range of 20, distance 6 gives
    // 1, 16 gives 0.5 and 26 gives 0; beyond 26 nothing is played.
    const float reduced = d - 0.3f * maxDistanceY;
    if (reduced > maxDistanceY) return std::nullopt;
    return std::clamp(1.0f - reduced / maxDistanceY, 0.0f, 1.0f);
}

void SoundController::PlaySFXByDistance(const std::string& clipName, engine::Vector3 controllerPos) {
    auto* room = Zelk::Scene::Play::PlaySceneServices::Room();
    auto* me = room != nullptr ? room->MyMemberController() : nullptr;
    if (me == nullptr) return;
    const auto at = me->WorldPosition();
    const float dx = controllerPos.x - at.x;
    const float dy = controllerPos.y - at.y;
    auto scale = DistanceScale(std::sqrt(dx * dx + dy * dy), maxDistanceY);
    if (!scale) return;
    PlayOneShot(clipName, *scale);
}
