#pragma once
// The inventory button of the main menu: opens the inventory window and shows how full the
// equipment category is, as a count and a gauge whose colour warms from white to yellow to red.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

class Menu_Inventory : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Inventory";

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> gaugeImage;
    engine::Handle<engine::Text> countText;
    engine::Color yellow{255 / 255.0f, 199 / 255.0f, 71 / 255.0f, 1};
    engine::Color red{254 / 255.0f, 80 / 255.0f, 83 / 255.0f, 1};

    // The gauge's colour for the share r of the equipment slots in use.
    engine::Color GaugeColor(float r) const;
    // Counts the equipment items and tweens the gauge, the icon and the count to it.
    void UpdateState();
    // Opens the inventory window and, once it is open, refreshes the gauge when it begins to close.
    void OnClick();

protected:
    void Awake() override;
    engine::Task<void> Start() override;
};
