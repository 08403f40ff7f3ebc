/*
 * Keeps a room member moving between server updates. Refresh takes a position and velocity;
 * FixedTick then moves the member by the velocity, while Tick spreads the gap to the given
 * position over calibrationTime. Both use Translate, so the correction adds to the movement
 * instead of replacing it. Refresh also sets the facing and, for players, starts a repeating move
 * effect that ends when they stand still or the behaviour exits.
 */
#include "play/behaviour/MoveBehaviour.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/Timer.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

constexpr const char* kName = "MoveBehaviour";

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void MoveBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    auto* member = dynamic_cast<RoomMemberController*>(&root);
    if (member == nullptr) {
        spdlog::error("{}: added to an object that is not a room member", kName);
        return;
    }
    const auto* base = Base::DataAt<glm::vec3>(data, Data::InitialPosition, kName);
    // Without a position the handle stays empty, which makes Refresh, Tick and FixedTick return
    // early.
    if (base == nullptr) return;
    roomMemberController = member;
    // Placing the member before Refresh makes its first gap zero, so a new member does not glide
    // into place.
    member->SetPosition(*base);
    // This facing lasts until an update brings a sideways speed.
    if (member->Type() == RoomMemberController::UserType::TYPE_USER && dynamic_cast<UserController*>(member)) {
        direction = Facing::Right;
    } else {
        direction = Facing::Left;
    }
    Refresh(data);
}

void MoveBehaviour::Refresh(const Base::BehaviourData& data) {
    auto* member = roomMemberController.Get();
    if (member == nullptr) return;
    const auto* base = Base::DataAt<glm::vec3>(data, Data::InitialPosition, kName);
    const auto* speed = Base::DataAt<glm::vec3>(data, Data::MoveSpeed, kName);
    if (base == nullptr || speed == nullptr) return;

    calibrationSequence = 0;
    initialPosition = *base;
    // The gap is measured from where the member is shown now: shown at x 2.0 and given 2.5, it has
    // 0.5 to catch up. An unfinished older correction is dropped, since its rest is part of the
    // new gap.
    calibrationPosition = *base - member->Position();
    moveSpeed = *speed;

    auto* user = dynamic_cast<UserController*>(member);
    if (member->Type() != RoomMemberController::UserType::TYPE_ATTACK) {
        // An x speed of zero matches neither test, so a member moving straight up or down keeps
        // its facing.
        if (moveSpeed.x < 0) direction = Facing::Left;
        if (moveSpeed.x > 0) direction = Facing::Right;
        if (user != nullptr) {
            if (moveSpeed != glm::vec3(0.0f)) {
                float horizontal = 0;
                if (user->HasBehaviour<JoystickBehaviour>()) {
                    if (auto* stick = UIInputComponent::Joystick("Move")) horizontal = stick->Horizontal();
                }
                // For the player holding the stick, its sideways push wins over the server's
                // speed. While standing, the old movingDirection is kept.
                user->movingDirection = horizontal != 0 ? glm::vec3(horizontal, 0, 0) : glm::vec3(moveSpeed.x, 0, 0);
            }
        } else {
            glm::vec3 euler = member->EulerAngles();
            euler.y = direction == Facing::Right ? 180.0f : 0.0f;
            member->SetEulerAngles(euler);
        }
    }

    // Updates come repeatedly during a move, and the IsDisposed test keeps them from restarting a
    // running timer. Once FixedTick has stopped it, the next update can start it again.
    if (member->Type() == RoomMemberController::UserType::TYPE_USER && timer.IsDisposed()) {
        engine::Handle<RoomMemberController> owner = member;
        // Due a hair after now, so the first tick comes in a later frame than the spawn.
        timer = engine::Timer::Every(
            kMoveEffectPeriodMs,
            [this, owner] {
                auto* m = owner.Get();
                if (m == nullptr || moveSpeed == glm::vec3(0.0f)) return;
                if (auto fx = m->GetBehaviour<FXLoadBehaviour>()) fx->InstantiateFX(CharacterFXPath::FX_PRF_C_Move);
            },
            1e-3);
        timer.AddTo(*member);
    }
}

void MoveBehaviour::Tick() {
    auto* member = roomMemberController.Get();
    if (member == nullptr || calibrationSequence >= calibrationTime) return;
    // Moves by the difference of two clamped fractions, so the shares add up to the whole gap and
    // no more: at 0.9, a frame worth 0.3 ends at 1 and moves only the last 0.1.
    const float t0 = Clamp01(calibrationSequence / calibrationTime);
    calibrationSequence += static_cast<float>(engine::Time::DeltaTime());
    const float t1 = Clamp01(calibrationSequence / calibrationTime);
    member->Translate(calibrationPosition * (t1 - t0));
}

void MoveBehaviour::FixedTick() {
    auto* member = roomMemberController.Get();
    if (member == nullptr) return;
    const bool moving = moveSpeed != glm::vec3(0.0f);
    if (auto* user = dynamic_cast<UserController*>(member)) {
        if (auto* animator = user->Animator()) animator->SetBool(user->IsTrack() ? "Track" : "Move", moving);
        // Stopping here ends the effect within one fixed step of standing still.
        if (!moving) StopTimer();
    }
    if (moving) member->Translate(moveSpeed * static_cast<float>(engine::Time::kFixedDeltaTime));
}

// The timer's callback uses this, so it must not outlast the behaviour.
void MoveBehaviour::Exit() { StopTimer(); }

void MoveBehaviour::StopTimer() {
    timer.Dispose();
    timer = engine::Subscription();
}

}  // namespace Zelk::Scene::Play::Behaviour
