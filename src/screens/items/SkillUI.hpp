#pragma once
// The skill popup: one cell for each usable skill of the current weapon and of the body, arm,
// leg and add-on slots, grouped by slot in that order and, inside an item, in the order of the
// session's usable-skill list. The list is built once, when the popup is initialised.

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "screens/items/ItemSlot.hpp"
#include "screens/items/SkillData.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk {

// One skill with the item that grants it and the quick slot that holds it.
class SkillQuickSlotCell : public engine::Component {
public:
    using SlotPage = Zelk::Common::Manager::DataManager::SkillSlotMap;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Button> infoButton;
    engine::Handle<ItemSlot> itemSlot;
    engine::Handle<engine::Text> slotNumberText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Button> assignButton;
    engine::Handle<engine::Button> removeButton;
    engine::Handle<engine::RectTransform> rectTransform;
    SkillTypePtr skillType;
    ItemDataPtr itemData;

    void SetData(ItemDataPtr item, SkillTypePtr skill);
    void OnUpdateSkillQuickSlot(const SlotPage& page);
    // Opens the equipment detail for equipment (level above 0), the item detail otherwise.
    void OnItemSlotClick(ItemSlot& slot);
    void OpenInfo();
    void OpenAssign();
    void Remove();

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    engine::Subscription storeSubscription_;
};

class SkillUI : public Zelk::Common::UI::PopupBase {
public:
    // Makes one cell under the scroll view's content.
    std::function<SkillQuickSlotCell&(engine::GameObject& content)> cellTemplate;
    engine::Handle<engine::GameObject> scrollContent;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    // The cells of the usable skills of the item under `equipmentKey`; nothing without one.
    void SetEquipmentSkillQuickSlotCells(int equipmentKey);

    std::vector<SkillQuickSlotCell*> Cells() const;

private:
    int cellCount_ = 0;
};

}  // namespace Zelk
