#pragma once
// The assign popup: the skill's icon, name, cool time, energy and description over a row of
// quick-slot buttons. A press puts the skill into that slot of the store and the popup stays
// open; its slots redraw from the store's change event.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "screens/items/SkillData.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk {

// One quick-slot button showing the skill it holds.
class SkillQuickSlot : public engine::Component {
public:
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Button> assignButton;
    std::function<void()> onClick;
    SkillTypePtr skillType;

    // -1 empties the slot.
    void Initialize(int skillTypeId);

protected:
    engine::Task<void> Start() override;
};

class SkillQuickSlotAssignUI : public Zelk::Common::UI::PopupBase {
public:
    using SlotPage = Zelk::Common::Manager::DataManager::SkillSlotMap;

    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> cooltimeText;
    engine::Handle<engine::Text> energyText;
    engine::Handle<engine::Text> descriptionText;
    std::vector<engine::Handle<SkillQuickSlot>> quickSlots;
    std::shared_ptr<SkillQuickSlotAssignData> data;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void OnUpdateSkillQuickSlot(const SlotPage& page);
    void SetSlot(int slotId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription storeSubscription_;
};

}  // namespace Zelk
