#pragma once
// Music of the current map and sound effects, following the player's sound options. The
// first audio source of the object plays music, the second the effects.
//
//   SoundController::Instance()->PlayBGM(3);                 // "Sounds/BGM/Theme_3"
//   SoundController::Instance()->PlaySFX("Button");          // "Sounds/SFX/Button", cached
//   SoundController::Instance()->PlaySFXByDistance("Hit", position);

#include <map>
#include <optional>
#include <string>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "foundation/util/Singleton.hpp"

class SoundController : public Zelk::Common::Util::Singleton<SoundController> {
public:
    static constexpr const char* kBgmPathFormat = "Sounds/BGM/Theme_{0}";
    static constexpr const char* kSfxFolder = "Sounds/SFX/";

    engine::Handle<engine::AudioSource> bgmSource;
    engine::Handle<engine::AudioSource> sfxSource;
    std::map<std::string, engine::AudioClip> cachedClip;
    bool bgmOn = false;
    bool sfxOn = false;
    float bgmVolume = 0;
    float sfxVolume = 0;
    float maxDistanceY = 20;

    void PlayBGM(int mapTheme);
    void PlaySFX(const std::string& clipName);
    void PlaySFXByDistance(const std::string& clipName, engine::Vector3 controllerPos);
    // Reads the switches and volumes from the user-data store's options.
    void OnUpdateOptionData();

    // The one-shot scale at distance `d` from the player, or nothing when it is not played.
    static std::optional<float> DistanceScale(float d, float maxDistanceY);

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    // The cached or newly loaded effect clip; nothing for a blank or unsafe name or a missing clip.
    std::optional<engine::AudioClip> FindClip(const std::string& clipName);
    void PlayOneShot(const std::string& clipName, float scale);

    engine::Subscription optionSubscription_;
};
