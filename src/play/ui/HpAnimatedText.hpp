#pragma once
// A damage number: pops up at the hit, floats up and fades, then destroys its own object.
//
//   number.Init(damage, x, y, isCritical);   // 0 shows "MISS", below 0 a heal

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Scene::Play::UI {

class HpAnimatedText : public engine::Component {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/HpAnimatedText";
    static constexpr float kCriticalScale = 1.25f;
    static constexpr double kFadeOutAt = 1.135;

    engine::Handle<engine::Text> text;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color criticalColor{1, 0.8f, 0.1f, 1};
    engine::Color dodgeColor{0.8f, 0.8f, 0.8f, 1};
    // The heal colour; the shared UI colours' heal colour when the scene has them.
    engine::Color healColor{0.3f, 1, 0.3f, 1};
    float dodgeFontScale = 0.5f;

    void Init(int damage, float x, float y, bool isCritical);

    const engine::Sequence& Animation() const { return sequence_; }

private:
    engine::Sequence sequence_;
};

}  // namespace Zelk::Scene::Play::UI
