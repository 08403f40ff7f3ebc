#pragma once
// The slot of the obtained-items log, which has only a field item's record.

#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "screens/items/ItemSlot.hpp"

namespace Zelk {

class CommonItemSlot : public ItemSlot {
public:
    engine::Handle<ExtendedButton> extendedButton;

    using ItemSlot::Initialize;
    // None hides the grade backgrounds, the amount and the icon; the callbacks stay as they are.
    void Initialize(const std::shared_ptr<Rpg::Network::Data::ItemRoomMemberData>& itemData);

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
