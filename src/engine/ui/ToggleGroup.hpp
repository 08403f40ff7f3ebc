#pragma once
// Toggles of one group are exclusive: turning one on turns the others off; with
// allowSwitchOff false, the last one on cannot be turned off by a tap.
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    // Handles: a toggle destroyed before it ever woke never unregisters itself.
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
