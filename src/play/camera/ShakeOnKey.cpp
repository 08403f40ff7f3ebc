/*
 * Registers a click handler at Start that reads `st` and `data` when clicked, so later changes to
 * either take effect.
 */
#include "play/camera/ShakeOnKey.hpp"

namespace Zelk::Scene::Play {

engine::Task<void> ShakeOnKey::Start() {
    if (auto* button = btn.Get()) {
        engine::Handle<ShakeOnKey> self = this;
        Bind(button->onClick.AddListener([self] {
            if (!self) return;
            if (auto* shake = self->st.Get()) shake->AddShakeEvent(self->data);
        }));
    }
    co_return;
}

}  // namespace Zelk::Scene::Play
