#pragma once
// The main menu's option button: opens the option popup (not awaited).

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"

namespace Zelk {

class Menu_Option : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Option";

    engine::Handle<engine::Button> button;

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
