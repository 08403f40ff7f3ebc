/*
 * Places a hit number, picks its colour, text and size from the damage, and runs one sequence that
 * pops, raises and fades it. The object destroys itself when that sequence completes. Init is
 * meant to run once for each object, because it scales the label's current font size.
 */
#include "play/ui/HpAnimatedText.hpp"

#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Scene::Play::UI {

void HpAnimatedText::Init(int damage, float x, float y, bool isCritical) {
    auto& place = engine::Transform::Of(gameObject());
    place.SetPosition({x, y, 0.0f});
    engine::Text* label = text.Get();
    if (label == nullptr) return;

    engine::Color colour = normalColor;
    float factor = 1.0f;
    if (damage > 0) {
        colour = isCritical ? criticalColor : normalColor;
    } else if (damage < 0) {
        colour = healColor;
    } else {
        colour = dodgeColor;
        factor = dodgeFontScale;
    }
    // Starts transparent; the first fade below brings the number in.
    label->color = colour.WithAlpha(0);
    label->SetText(damage == 0 ? "MISS" : std::to_string(damage));
    // The critical scale goes before the dodge scale. A size of 24 becomes 30 for a critical hit
    // and 12 for a miss at the default dodgeFontScale.
    label->fontSize = static_cast<int>(std::lround(label->fontSize * (isCritical ? kCriticalScale : factor)));

    // The pop scales x and y only: z stays 1, so the element's matrix stays invertible.
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // Without a RectTransform the tween changes nothing but still takes its time, so the later
    // steps keep their places.
    auto scaleTo = [this, rect](float s, double seconds) {
        return engine::To<engine::Vector2>(
                   *this, [rect] { return rect ? engine::Vector2{rect->localScale.x, rect->localScale.y} : engine::Vector2{1, 1}; },
                   [rect](engine::Vector2 v) {
                       if (rect) rect->localScale = {v.x, v.y, 1};
                   },
                   engine::Vector2{s, s}, seconds)
            .SetEase(engine::Ease::OutSine);
    };
    auto fadeTo = [this, label](float alpha, double seconds) {
        return engine::To<float>(*this, [label] { return label->color.a; }, [label](float a) { label->color.a = a; }, alpha, seconds);
    };
    const float startY = y;
    auto rise = engine::To<float>(*this, [&place] { return place.Position().y; },
                                  [&place](float v) {
                                      // Reads the position afresh and replaces only y, so x and z
                                      // keep their current values.
                                      glm::vec3 p = place.Position();
                                      place.SetPosition({p.x, v, p.z});
                                  },
                                  startY + 0.32f, 1.75)
                    .SetEase(engine::Ease::InSine);

    sequence_ = engine::NewSequence();
    sequence_.SetLink(*this);
    sequence_.Append(scaleTo(1.2f, 0.06)).Join(fadeTo(1.0f, 0.05)).Append(scaleTo(1.0f, 0.075)).Append(rise);
    // The steps above take 0.06 + 0.075 + 1.75 = 1.885 seconds. A fade of 0.75 inserted at 1.135
    // also ends at 1.885, together with the rise; changing one duration means moving kFadeOutAt as
    // well.
    sequence_.Insert(kFadeOutAt, fadeTo(0.0f, 0.75));
    sequence_.OnComplete([this] { engine::Destroy(gameObject()); });
}

}  // namespace Zelk::Scene::Play::UI
