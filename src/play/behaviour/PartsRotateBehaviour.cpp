/*
 * Each late tick turns a remote player's parts directly, or runs the full aim for the local one:
 * collect targets in range, pick the nearest, write the aim fields of the UserController, then
 * read the facing back from it. That facing turns the parts and yields the step to send, so the
 * fields must be written first. The range comes from the session's stats, through a subscription
 * that Enter opens and Exit closes.
 */
#include "play/behaviour/PartsRotateBehaviour.hpp"

#include <cmath>

#include "login/session/SessionManager.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/behaviour/TargetSearch.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

constexpr float kTiny = 1e-10f;

// A vector of length 1e-5 or less becomes zero instead of being divided by almost nothing.
glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

bool IsLocal(const UserController& user) {
    auto* registry = Controller::WorldPlayerSyncController::Instance();
    return registry != nullptr && registry->IsMyIndex(user.gameIndex);
}

// The value of the attack-range stat, when the map has it.
template <class Map>
void ReadRange(const Map& stats, float& range) {
    auto found = stats.find(Zelk::Network::Data::ZelkUserStat::ATTACK_RANGE);
    if (found != stats.end()) range = static_cast<float>(found->second);
}

}  // namespace

int PartsRotateBehaviour::AimStep(glm::vec2 r) {
    // The unsigned angle between right and r, in degrees (0 for a vector without a direction).
    const float denominator = std::sqrt(glm::dot(r, r));
    float angle = 0;
    if (denominator >= 1e-15f) angle = std::acos(std::clamp(r.x / denominator, -1.0f, 1.0f)) * 57.29578f;
    angle = std::fmod(angle, 360.0f);
    // acos gives the same angle above and below the axis, so the upper half is mirrored to count
    // clockwise. Up is 90 and becomes 270; 270 / 360 * 33 = 24.75 is cut to 24, and (24 + 8) % 33
    // = 32. Right becomes 360, so 33 + 8 = 41 wraps to 8.
    if (r.y >= 0) angle = 360.0f - angle;
    return (static_cast<int>(static_cast<double>(angle) / 360.0 * 33.0) + 8) % 33;
}

void PartsRotateBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    userController = dynamic_cast<UserController*>(&root);
    auto* user = userController.Get();
    if (user == nullptr || !IsLocal(*user)) return;
    auto* session = SessionManager::Instance();
    // The handler covers later changes, the read after it the present value. Until one of them
    // finds the stat, MaxRange stays 0 and no target is in range.
    statChanges_ = session->OnUpdateCurrentStat.SubscribeScoped([this](const SessionManager::StatMap& stats) {
        ReadRange(stats, MaxRange);
    });
    if (session->Session()) ReadRange(session->Session()->currentStatMap, MaxRange);
}

// The handler captures this, so it must not outlive the behaviour.
void PartsRotateBehaviour::Exit() { statChanges_.Dispose(); }

void PartsRotateBehaviour::LateTick() {
    auto* user = userController.Get();
    if (user == nullptr) return;
    if (!IsLocal(*user)) {
        user->RotateParts(Normalised(user->getCurrentRotationDirection()), false);
        return;
    }
    LocalLateTick(*user);
}

void PartsRotateBehaviour::LocalLateTick(UserController& user) {
    const glm::vec3 position = user.Position();
    CollectTargets(position, MaxRange, ores, monsters);
    MonsterController* target = nullptr;
    if (user.weaponType == UserController::WeaponType::Drill) {
        target = NearestOf(ores, position);
        nearestOreController = target;
    } else {
        target = NearestOf(monsters, position);
        nearestMonsterController = target;
    }
    if (target != nullptr) {
        user.autoAimDirection = target->Position() - position;
        // A target at the player's own position gives no direction, so the previous
        // movingDirection stays.
        if (glm::dot(user.autoAimDirection, user.autoAimDirection) >= kTiny) user.movingDirection = user.autoAimDirection;
    } else {
        user.autoAimDirection = glm::vec3(0.0f);
    }
    const glm::vec3 r = Normalised(user.getCurrentRotationDirection());
    user.RotateParts(r, false);
    if (!user.isPlayingUser()) return;
    const int step = AimStep(glm::vec2(r.x, r.y));
    // rotateStep changes only along with a send, so a new step reached while isPlayingUser is
    // false is still sent once it turns true.
    if (step != rotateStep) {
        rotateStep = step;
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_UPDATE_AIM, {step});
    }
}

}  // namespace Zelk::Scene::Play::Behaviour
