#pragma once
// The play HUD's weapon-change widget: the weapon the next change would take up (the next
// filled weapon page after the current one), with its grade colour and MP gauge, and the button
// that asks the server for the next weapon page.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "screens/items/ItemSlot.hpp"

namespace Zelk {

class WeaponChangeUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/WeaponChangeUI";

    engine::Handle<ItemSlot> nextWeaponSlot;
    engine::Handle<engine::Image> mpImage;
    engine::Handle<engine::Button> changeButton;
    engine::Handle<engine::Image> tierImage;
    std::vector<engine::Color> tierColors;

    // The equipped weapon at page (index+1)%3, else (index+2)%3, else index; null for none.
    static const Zelk::Network::Data::ZelkItemData* NextWeapon(int index);

    void OnUpdateWeaponIndex(int index);
    void OnUpdateMp(const Zelk::Network::Data::ZelkItemData& itemData);

protected:
    engine::Task<void> Start() override;

private:
    void SetGauge(const Zelk::Network::Data::ZelkItemData& item);
};

}  // namespace Zelk
