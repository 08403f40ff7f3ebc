#pragma once
// What an animator plays: clips of bone pose keys, int curves and timed events, states that
// play them, and transitions between states on bool, trigger and number conditions.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class StateMachineBehaviour;

// A bone's local pose at a time; poses between keys are interpolated (rotations along the
// shorter way).
struct PoseKey {
    float time = 0;
    glm::vec3 position{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
};

struct BoneCurve {
    std::string path;  // child path from the animator's object ("Body/Arm"); "" the object itself
    std::vector<PoseKey> keys;  // by time
};

// A stepped int value (a sprite index): each key holds from its time to the next.
struct IntCurve {
    std::string name;
    std::vector<std::pair<float, int>> keys;  // (time, value) by time
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // the receiver's name ("ActiveMuzzleFlash")
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<BoneCurve> bones;
    std::vector<IntCurve> ints;
    std::vector<AnimationEvent> events;

    // The curve's value at `time` (the first key's before it); 0 without keys.
    static int Evaluate(const IntCurve& curve, float time);
    // The pose at `time`, held at the ends; nothing without keys.
    static PoseKey Evaluate(const BoneCurve& curve, float time);
};

struct AnimatorState {
    AnimatorState() = default;
    AnimatorState(std::string name_, std::shared_ptr<const AnimationClip> clip_, float speed_ = 1)
        : name(std::move(name_)), clip(std::move(clip_)), speed(speed_) {}

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    AnimatorTransition() = default;
    AnimatorTransition(std::string from_, std::string to_, std::vector<AnimatorCondition> conditions_, bool hasExitTime_ = false,
                       float exitTime_ = 1)
        : from(std::move(from_)), to(std::move(to_)), conditions(std::move(conditions_)), hasExitTime(hasExitTime_), exitTime(exitTime_) {}

    std::string from;  // "" from any state (checked before the current state's own)
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; a trigger used is reset
    bool hasExitTime = false;
    float exitTime = 1;  // in lengths of the source clip
};

}  // namespace engine
