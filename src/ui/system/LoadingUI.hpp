#pragma once
// The busy indicator: Show activates it; Hide plays its end animation (the animator trigger
// "IsLoaded") and deactivates it `duration` seconds later unless a Show comes first.

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/animation/Animator.hpp"

namespace Zelk {

class LoadingUI : public engine::Component {
public:
    static constexpr const char* kLoadedTrigger = "IsLoaded";

    engine::Handle<engine::Animator> animator;
    engine::Subscription timer;
    double duration = 1;

    void Show();
    void Hide();

protected:
    void OnDestroy() override { timer.Dispose(); }
};

}  // namespace Zelk
