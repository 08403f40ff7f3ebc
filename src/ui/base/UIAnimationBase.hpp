#pragma once
// The open and close tweens of a screen, built from an animation list: every entry is joined
// into one sequence (they run side by side), then the screen's own custom tween.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/dataset/UIAnimationSet.hpp"

namespace Zelk::Common::UI {

class UIAnimationBase : public engine::Component {
public:
    // Fetched (or added) on first use.
    engine::CanvasGroup& canvasGroup();
    engine::RectTransform& rectTransform();

protected:
    engine::Task<void> CreateOpenAnimation(std::vector<DataSet::UIAnimationInfo> infos);
    engine::Task<void> CreateCloseAnimation(std::vector<DataSet::UIAnimationInfo> infos);
    virtual engine::Sequence CustomOpenAnimation();
    virtual engine::Sequence CustomCloseAnimation();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::RectTransform> _rectTransform;
};

}  // namespace Zelk::Common::UI
