/*
 * Turns the stick's deflection into requests to the server, holding them back while they would
 * repeat the last one. FixedTick reads the stick and asks the obstacle query whether the way ahead
 * is free. If it is, a sector and speed step go out; if not, Slide rewrites the direction and
 * speed step and SendSlide picks the request. Both paths compare with the remembered last values,
 * where -1 matches no real value and so forces a new request. A stop push or the release of the
 * stick clears isSliding.
 */
#include "play/behaviour/JoystickBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/DataNotificationManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/ObstacleQuery.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/CharacterController.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

using StopList = std::vector<Rpg::Network::Data::StopData>;

// Compared with squared lengths, so it stands for the same 1e-5 length below which Normalised
// gives zero.
constexpr float kTiny = 1e-10f;

// The unit vector, or zero for a vector too short to have a direction.
glm::vec2 Normalised(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

// `v` without its part along `normal`.
glm::vec2 ProjectOnPlane(glm::vec2 v, glm::vec2 normal) {
    const float squared = glm::dot(normal, normal);
    // A near-zero normal removes nothing; without this check the division below would blow up.
    if (squared < 1e-15f) return v;
    return v - normal * (glm::dot(v, normal) / squared);
}

}  // namespace

void JoystickBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    if (auto* hub = Quorlo::Common::DataNotificationManager<StopList>::GetInstance()) {
        hub->AddObserver(RPGResponseCode::RESPONSE_CODE_STOP, this);
    }
    characterController = dynamic_cast<CharacterController*>(&root);
    joystick = UIInputComponent::Joystick("Move");
    if (auto* stick = joystick.Get()) {
        // The callback holds a bare this, so the subscription is kept for Exit to dispose; a
        // callback that outlived the behaviour would reach a dead object.
        endDrag_ = stick->OnEndDrag.Add([this] { OnJoystickEndDrag(); });
    }
}

void JoystickBehaviour::Exit() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<StopList>::GetInstance()) {
        hub->RemoveObserver(static_cast<int>(RPGResponseCode::RESPONSE_CODE_STOP), this);
    }
    endDrag_.Dispose();
}

void JoystickBehaviour::OnMessageReceived(int code, std::shared_ptr<StopList> /*data*/) {
    // With isSliding false, SendSlide no longer skips an unchanged slide, so a stick still held
    // along a wall can send its move-to again after the server's stop.
    if (code == static_cast<int>(RPGResponseCode::RESPONSE_CODE_STOP)) isSliding = false;
}

void JoystickBehaviour::FixedTick() {
    auto* stick = joystick.Get();
    auto* character = characterController.Get();
    if (stick == nullptr || character == nullptr) return;

    direction = glm::vec2(stick->Horizontal() * 10.0f, stick->Vertical() * 10.0f);
    if (glm::dot(direction, direction) < kTiny) return;

    // Rounding up keeps the lightest usable push at step 1. A stick of (0.30, 0.45) gives (3,
    // 4.5), length 5.41, so step 6.
    int speedStep = static_cast<int>(std::ceil(glm::length(direction)));
    const glm::vec3 world = character->Position();
    const glm::vec2 position(world.x, world.y);
    // Each speed step looks 0.03 units ahead, up to 0.3 at step 10; Slide uses the same ratio
    // backwards.
    const float lookAhead = static_cast<float>(std::clamp(speedStep, 0, 10)) * 3000.0f * 0.1f / 10000.0f;

    const bool blocked = Input::IObstacleQuery::Current().OverlapBox(position + Normalised(direction) * lookAhead,
                                                                     glm::vec2(1, 1), 0, layerMask);
    if (!blocked) {
        isSliding = false;
        // With x before y the angle runs clockwise from straight up. A push to the right is 90
        // degrees, sector 8; a push to the left is -90, turned into 270, sector 24.
        float angle = std::atan2(direction.x, direction.y) * 57.29578f;
        if (angle < 0) angle = 360.0f - std::fabs(angle);
        const int sector = static_cast<int>(angle / 11.25f);
        if (sector != lastHandleAngle || speedStep != lastSpeedStep) {
            PlaySend::Send(RPGRequestCode::REQUEST_CODE_MOVE, {sector, speedStep});
        }
        lastHandleAngle = sector;
    } else {
        Slide(position, speedStep, lookAhead);
        SendSlide(position, speedStep);
        // The last request may have been a move-to, so the first free step must send a move even
        // at the old angle and speed.
        lastHandleAngle = -1;
    }
    lastSpeedStep = speedStep;
}

// Walks the hits in the order the query returns them, and later hits may overwrite the speed step
// of earlier ones. Tests against the wish to move use the stick's own direction d0, while
// `direction` may already have been turned along an earlier surface.
void JoystickBehaviour::Slide(glm::vec2 position, int& speedStep, float lookAhead) {
    const glm::vec2 d0 = direction;
    const glm::vec2 d0n = Normalised(d0);
    const auto hits = Input::IObstacleQuery::Current().BoxCastAll(position, glm::vec2(1, 1), 0, d0n, lookAhead, layerMask);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const glm::vec2 n = hits[i].normal;
        const float d = hits[i].distance;
        if (d != 0) {
            // The obstacle is ahead but not touched, so only the speed shrinks: a distance of 0.1
            // gives 3.33, floored to step 3, which covers 0.09.
            speedStep = static_cast<int>(std::floor(d * 10.0f / 3000.0f * 10000.0f));
            continue;
        }
        const glm::vec2 previous = i > 0 ? hits[i - 1].normal : glm::vec2(0.0f);
        if (glm::dot(n, d0n) < 0) {
            // Touching and pushing into the surface leaves only the part along it. For d0 (6, 8)
            // under a ceiling with normal (0, -1), s is (6, 0) and the step 6; t starts as (-1, 0)
            // and is flipped to (1, 0) to agree with s.
            const glm::vec2 s = ProjectOnPlane(d0, n);
            speedStep = static_cast<int>(std::ceil(glm::length(s)));
            glm::vec2 t(n.y, -n.x);
            if (glm::dot(t, ProjectOnPlane(Normalised(s), n)) < 0) t = -t;
            if (i > 0) {
                const glm::vec2 tn = Normalised(t);
                // A corner: the way along this surface does not lead off the previous one either,
                // so there is nowhere to slide. With normals (0, -1) then (-1, 0) and d0 (6, 8), t
                // is (0, 1), which runs into the first.
                if (glm::dot(n, tn) <= 0 && glm::dot(previous, tn) <= 0) {
                    speedStep = 0;
                    break;
                }
                const glm::vec2 dn = Normalised(direction);
                if (glm::dot(n, dn) <= 0 && glm::dot(previous, dn) <= 0) {
                    speedStep = 0;
                    break;
                }
            }
            direction = t;
        } else if (i > 0 && glm::dot(n, Normalised(direction)) < 0) {
            // The stick does not push into this surface, but the direction turned by an earlier
            // hit does, so that slide is blocked as well.
            speedStep = 0;
            break;
        }
    }
}

void JoystickBehaviour::SendSlide(glm::vec2 position, int speedStep) {
    // FixedTick stores the 0 afterwards, so a player held in a corner does not send this stop on
    // every step.
    if (speedStep == 0 && lastSpeedStep != 0) {
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_STOP);
        return;
    }
    // A cosine of 0.95 lets the slide direction drift by about 18 degrees before a new target is
    // sent.
    if (speedStep == lastSpeedStep && glm::dot(Normalised(lastDirection), Normalised(direction)) >= 0.95f && isSliding) {
        return;
    }
    const float squared = glm::dot(direction, direction);
    if (speedStep != lastSpeedStep && squared < kTiny) {
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_STOP);
        return;
    }
    if (squared >= kTiny) {
        isSliding = true;
        // The target lies 10 units along the slide and is sent in ten-thousandths: from x 2.5,
        // sliding right, it is 12.5, sent as 125000.
        const glm::vec2 target = position + Normalised(direction) * 10.0f;
        PlaySend::Send(RPGRequestCode::REQUEST_CODE_MOVETO,
                       {static_cast<int32_t>(target.x * 10000.0f), static_cast<int32_t>(target.y * 10000.0f), speedStep});
        lastDirection = direction;
    }
}

void JoystickBehaviour::OnJoystickEndDrag() {
    // A last step of 0 comes from a blocked slide, for which SendSlide has already sent the stop.
    if (lastSpeedStep == 0) return;
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_STOP);
    isSliding = false;
    lastSpeedStep = -1;
    lastHandleAngle = -1;
}

}  // namespace Zelk::Scene::Play::Behaviour
