#pragma once
// Shrinks its targets to `scale` while its button is pressed and grows them back on release
// (0.2 s each). Registered as the button animation of kind UIAnim_CommonButton.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class UIAnim_CommonButton : public engine::Component {
public:
    static constexpr double kSeconds = 0.2;

    std::vector<engine::Handle<engine::RectTransform>> targets;
    float scale = 0.8f;
    engine::Handle<ExtendedButton> button;

protected:
    engine::Task<void> Start() override;
};

// Blinks its label: the colour alpha goes to 0 over 1 s and back, endlessly.
class UIAnim_FadeText : public engine::Component {
public:
    engine::Handle<engine::Text> targetText;

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
