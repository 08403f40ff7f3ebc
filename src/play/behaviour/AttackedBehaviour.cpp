/*
 * Plays the reaction to a hit: attack effects at the character that was hit, then an animation
 * trigger for a user, or a timed name plate and a sound for a monster. Enter does the one-time
 * setup and hands its record to Refresh, so the first hit and later ones take the same path. The
 * plate is hidden by a coroutine that counts `time` down frame by frame, and hits during the
 * countdown just refill `time`. `timer_` marks a countdown as running, and the coroutine shares
 * that object to learn that it has been stopped.
 */
#include "play/behaviour/AttackedBehaviour.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "engine/Resources.hpp"
#include "engine/Task.hpp"
#include "engine/Time.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/world/Transform.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/behaviour/DamageBehaviour.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/MonsterHud.hpp"
#include "play/visual/EffectTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

using AttackedPtr = std::shared_ptr<Rpg::Network::Data::AttackedData>;

}  // namespace

void AttackedBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    characterController = dynamic_cast<CharacterController*>(&root);
    // A monster's plate follows it at the height where its damage numbers start, so the two stay
    // aligned for each monster type.
    if (auto* monster = dynamic_cast<MonsterController*>(&root)) {
        auto* ui = Controller::PlaySceneUIController::Instance();
        engine::GameObject* plate = engine::Resources::Instantiate(UI::MonsterHud::kPrefabPath, ui ? ui->WorldCanvasTransform() : nullptr);
        if (plate != nullptr) {
            plate->GetOrAddComponent<FollowObject>().Init(&monster->gameObject(), {0.0f, DamageBehaviour::NumberHeight(*monster)});
            // Has to be stored before Refresh below, which switches the plate on through
            // CharacterHud, as the countdown later switches it off.
            monster->CharacterHud = plate;
            if (auto* hud = plate->GetComponent<UI::MonsterHud>()) hud->SetData(monster->monsterRoomMemberData);
        }
    }
    Refresh(data);
}

void AttackedBehaviour::Refresh(const Base::BehaviourData& data) {
    // Counts the call even when the data turns out to be unusable and nothing is shown.
    ++hits;
    CharacterController* character = characterController.Get();
    const auto* record = Base::DataAt<AttackedPtr>(data, Data::AttackedData, "AttackedBehaviour");
    if (character == nullptr || record == nullptr || !*record) return;
    HitEffects(**record);
    if (dynamic_cast<UserController*>(character) != nullptr) {
        if (engine::Animator* animator = character->Animator()) animator->SetTrigger("Hit");
    } else if (auto* monster = dynamic_cast<MonsterController*>(character)) {
        // A running countdown means the plate is already up, so refilling is enough: a hit with 10
        // s left puts `time` back to 30, and no second countdown starts to drain it twice as fast.
        if (TimerRunning()) {
            time = lifeTime;
        } else {
            if (auto* plate = monster->CharacterHud.Get()) plate->SetActive(true);
            StartTimer();
        }
        auto type = monster->monsterRoomMemberData
                        ? Zelk::Common::Extension::ZelkExtension::ToMonsterType(monster->monsterRoomMemberData->monsterTypeId)
                        : nullptr;
        auto* sound = SoundController::Instance();
        // `type` is null for a monster without a record or with an unknown type id; such a hit
        // makes no sound.
        if (sound != nullptr && type) {
            const glm::vec3 at = monster->Position();
            sound->PlaySFXByDistance(type->hitSoundResource, {at.x, at.y, at.z});
        }
    }
}

// The attack type's hit effects on a holder of their own at the character; the holder goes
// when the longest of them has run.
void AttackedBehaviour::HitEffects(const Rpg::Network::Data::AttackedData& record) {
    auto type = Zelk::Common::Extension::ZelkExtension::ToAttackType(record.attackTypeId);
    if (!type) {
        spdlog::warn("[AttackedBehaviour] unknown attack type {}", record.attackTypeId);
        return;
    }
    if (type->hitResources.empty()) return;
    auto* scene = Controller::PlayScene::Instance();
    engine::GameObject* holder = engine::Resources::Instantiate(kAttackRootPath, scene ? scene->RoomMemberRoot() : nullptr);
    if (holder == nullptr) return;
    // Refresh has tested the character before calling, so the handle is used without another
    // check.
    engine::Transform::Of(*holder).SetPosition(characterController->Position());
    auto* holderMember = holder->GetComponent<AttackController>();
    // Effects go under the holder's model root when it has one, else directly under the holder;
    // either way they end with it.
    engine::GameObject* modelRoot = holderMember != nullptr && holderMember->ModelRoot() ? holderMember->ModelRoot() : holder;
    double longest = 0;
    for (const std::string& name : type->hitResources) {
        // A blank name would leave just the folder as the path to load.
        if (name.find_first_not_of(" \t") == std::string::npos) continue;
        engine::GameObject* effect = engine::Resources::Instantiate(std::string(Visual::kHitFolder) + name, modelRoot);
        if (effect == nullptr) continue;
        // With emitters of 0.5 s and 1.2 s the holder is destroyed after 1.2 s; an effect without
        // an emitter on its own object does not count.
        if (auto* system = effect->GetComponent<engine::ParticleEmitter>()) longest = std::max<double>(longest, system->duration);
    }
    engine::Destroy(*holder, longest);
}

void AttackedBehaviour::StartTimer() {
    CharacterController* character = characterController.Get();
    if (character == nullptr) return;
    // A fresh object for each run, so a stop flag set on an earlier countdown cannot end this one.
    timer_ = std::make_shared<Countdown>();
    time = lifeTime;
    auto countdown = timer_;
    engine::FireAndForget(engine::StartBound(*character, [this, countdown]() -> engine::Task<void> {
        while (true) {
            auto frame = engine::NextFrame();
            co_await frame;
            // Read through the captured copy before a member is touched: a countdown stopped by
            // Exit leaves here without using `this`.
            if (countdown->stopped) co_return;
            time -= static_cast<float>(engine::Time::DeltaTime());
            if (time <= 0) break;
        }
        // Cleared so that the next hit sees no running timer, shows the plate again and starts a
        // new countdown.
        timer_.reset();
        if (CharacterController* owner = characterController.Get()) {
            if (auto* plate = owner->CharacterHud.Get()) plate->SetActive(false);
        }
    }), "AttackedBehaviour countdown");
}

void AttackedBehaviour::StopTimer() {
    // The flag must be set before the reset, while the behaviour can still reach the object it
    // shares with the coroutine.
    if (timer_) timer_->stopped = true;
    timer_.reset();
}

void AttackedBehaviour::Exit() { StopTimer(); }

}  // namespace Zelk::Scene::Play::Behaviour
