/*
 * Switches the indicator on and off through one shared timer, so a Show cancels a pending
 * deactivation and a repeated Hide restarts the wait.
 */
#include "ui/system/LoadingUI.hpp"

#include "engine/GameObject.hpp"
#include "engine/Timer.hpp"

namespace Zelk {

void LoadingUI::Show() {
    timer.Dispose();
    gameObject().SetActive(true);
}

void LoadingUI::Hide() {
    if (animator) animator->SetTrigger(kLoadedTrigger);
    timer.Dispose();
    engine::Handle<engine::GameObject> self(&gameObject());
    // Converts seconds to milliseconds.
    timer = engine::Timer::Once(duration * 1000.0, [self] {
        if (auto* o = self.Get()) o->SetActive(false);
    });
    timer.AddTo(gameObject());
}

}  // namespace Zelk
