#pragma once
// The base of every name plate: a name, an HP fill and the part speech balloons follow.

#include <memory>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "network/records/common/RoomMemberData.hpp"

namespace Zelk::Scene::Play::UI {

class CharacterHud : public engine::Component {
public:
    engine::Handle<engine::RectTransform> animatedRoot;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> hpImage;

    engine::RectTransform* AnimatedRoot() const { return animatedRoot.Get(); }

    // The plate's record; each kind takes its own record kind and ignores (logs) any other.
    virtual void SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> /*data*/) {}
    // The HP fill hp / maxHp, clamped to 0..1; full when maxHp <= 0.
    virtual void SetHpSlider(float hp, float maxHp);

    static float Fill(float value, float max);
};

}  // namespace Zelk::Scene::Play::UI
