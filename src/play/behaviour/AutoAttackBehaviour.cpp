/*
 * Fires the user's weapon automatically by sending a weapon-use request from LateTick once a list
 * of checks has passed. Enter registers with two notification hubs and subscribes to the session's
 * stat and weapon changes, which keep `curMaxRange` and `weaponIndex` current; Exit undoes all of
 * it. `isSkillAvailable` closes the loop: sending clears it, and the skill-available message sets
 * it again.
 */
#include "play/behaviour/AutoAttackBehaviour.hpp"

#include "engine/Time.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/EquipmentData.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/behaviour/TargetSearch.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

using IntData = Quorlo::Network::Data::IntResponseData;
using EmptyData = Quorlo::Network::Data::EmptyResponseData;
constexpr int kSkillAvailable = static_cast<int>(RPGResponseCode::RESPONSE_CODE_SKILL_AVAILABLE);
constexpr int kMoveAvailable = static_cast<int>(RPGResponseCode::RESPONSE_CODE_MOVE_AVAILABLE);

}  // namespace

void AutoAttackBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    userController = dynamic_cast<UserController*>(&root);
    if (auto* hub = Quorlo::Common::DataNotificationManager<IntData>::GetInstance()) hub->AddObserver(kSkillAvailable, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<EmptyData>::GetInstance()) hub->AddObserver(kMoveAvailable, this);
    auto* session = SessionManager::Instance();
    auto readRange = [this](const SessionManager::StatMap& stats) {
        auto found = stats.find(Zelk::Network::Data::ZelkUserStat::ATTACK_RANGE);
        if (found != stats.end()) curMaxRange = static_cast<float>(found->second);
    };
    statChanges_ = session->OnUpdateCurrentStat.SubscribeScoped(readRange);
    weaponChanges_ = session->OnUpdateWeaponIndex.SubscribeScoped([this](const int& index) { weaponIndex = index; });
    // Seeds range and weapon page from the present login, so that LateTick need not wait for a
    // change event to have usable values.
    if (const auto& login = session->Session()) {
        readRange(login->currentStatMap);
        weaponIndex = login->equipWeaponIndex;
    }
}

// The hubs were given `this` and both callbacks capture it, so these registrations must not
// outlive the behaviour.
void AutoAttackBehaviour::Exit() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<IntData>::GetInstance()) hub->RemoveObserver(kSkillAvailable, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<EmptyData>::GetInstance()) hub->RemoveObserver(kMoveAvailable, this);
    statChanges_.Dispose();
    weaponChanges_.Dispose();
}

// The result points into the session's equipment map, so use it at once and do not keep it. An
// index outside the weapon pages, a missing login or an empty slot gives null.
const Zelk::Network::Data::ZelkItemData* AutoAttackBehaviour::itemData() const {
    const auto& login = SessionManager::Instance()->Session();
    const auto& pages = Zelk::EquipmentData::WeaponTypes;
    if (!login || weaponIndex < 0 || weaponIndex >= static_cast<int>(pages.size())) return nullptr;
    auto found = login->itemEquipments.find(static_cast<int32_t>(pages[static_cast<std::size_t>(weaponIndex)]));
    return found == login->itemEquipments.end() ? nullptr : &found->second;
}

void AutoAttackBehaviour::OnMessageReceived(int code, std::shared_ptr<IntData> /*data*/) {
    if (code == kSkillAvailable) isSkillAvailable = true;
}

void AutoAttackBehaviour::OnMessageReceived(int /*code*/, std::shared_ptr<EmptyData> /*data*/) {}

void AutoAttackBehaviour::LateTick() {
    auto* user = userController.Get();
    if (user == nullptr || !SessionManager::Instance()->AutoAttackActive()) return;
    const auto* weapon = itemData();
    // Returning here also leaves `deltaTime` alone: time spent without a usable weapon does not
    // count towards the delay.
    if (weapon == nullptr || weapon->mp == 0) return;
    // Grows while no target is near too, and starts at 0.34, above the default delay of 0.1, so
    // the first target found need not wait.
    deltaTime += static_cast<float>(engine::Time::DeltaTime());

    const glm::vec3 position = user->Position();
    // An attack range of 5 gives a reach of 4.65.
    const float reach = kReach * curMaxRange;
    CollectTargets(position, reach, ores, monsters);
    // A drill works on ores and ignores monsters; other weapons do the reverse.
    const bool drill = user->weaponType == UserController::WeaponType::Drill;
    const auto& targets = drill ? ores : monsters;
    if (targets.empty() || deltaTime <= autoAttackRequestDelay || !isSkillAvailable) return;

    // Reset before the distance check, so a nearest target that fails it still costs a full delay
    // before the next try.
    deltaTime = 0;
    auto* target = NearestOf(targets, position);
    if (target != nullptr && glm::distance(target->Position(), position) < reach) {
        PlaySend::Send(ZelkRequestCode::REQUEST_CODE_WEAPON_USE);
        // Blocks further requests until the message arrives or SetSkillAvailable(true) is called,
        // however much time builds up.
        isSkillAvailable = false;
    }
}

}  // namespace Zelk::Scene::Play::Behaviour
