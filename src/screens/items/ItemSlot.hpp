#pragma once
// The item slot: an item's icon, its amount or equipment level, a background per grade, the
// equipped, reforge, preserve, selected and new marks, and for equipment the icon tinted by the
// metals applied to it. Every screen that shows an item shows it through this family.
//
//   slot.Initialize(item, [](ItemSlot& s) { ... short click ... }, nullptr);
//
// Subclasses that add an Initialize form must bring the base forms back into scope with
// `using ItemSlot::Initialize;` (a new overload hides the inherited ones).

#include <functional>
#include <memory>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class ItemSlot;
// A click on a slot; either of a slot's two callbacks may be absent.
using ClickCallbck = std::function<void(ItemSlot&)>;
using ItemDataPtr = std::shared_ptr<Zelk::Network::Data::ZelkItemData>;
using ItemTypePtr = std::shared_ptr<Zelk::Network::MetaData::ItemType>;

class ItemSlot : public engine::Component {
public:
    static constexpr const char* kThumbnailFolder = "Sprites/Icon_Item/";
    static constexpr const char* kMissingThumbnail = "Sprites/Icon_Item/Square";
    static constexpr const char* kMetalMaterial = "Materials/material_uiImage_metalic";
    static constexpr const char* kEquipTextureFolder = "Sprites/Icon_Item/Icon_EquipTex/";

    engine::Handle<engine::GameObject> slotObject;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Text> itemAmountText;
    engine::Handle<engine::GameObject> equipmentLevelObject;
    engine::Handle<engine::Text> equipmentLevelText;
    engine::Handle<engine::RectTransform> gradeBGParent;
    engine::Handle<engine::GameObject> equipIconObject;
    engine::Handle<engine::GameObject> reforgeInfoObject;
    engine::Handle<engine::GameObject> preserveObject;
    engine::Handle<engine::GameObject> selectedObject;
    engine::Handle<engine::GameObject> newNoticeObject;
    bool hideEquipIcon = false;
    bool onlyItemImgRender = false;
    int curGrade = 0;

    const ItemDataPtr& ItemData() const { return itemData_; }
    const ItemTypePtr& ItemType() const { return itemType_; }
    const ClickCallbck& ShortClick() const { return shortClick; }
    const ClickCallbck& LongClick() const { return longClick; }

    virtual void Initialize(ItemDataPtr itemData);
    virtual void Initialize(ItemDataPtr itemData, ClickCallbck shortClick, ClickCallbck longClick);

    void RenderItemIcon(const std::string& sprite);
    void EquipIconSetActive(bool value);
    void NewNoticeSetActive(bool value);

    // The shared packaged material the tint copies are made from.
    static const engine::Material& MetalMaterial();

protected:
    void SetItemData(ItemDataPtr data) { itemData_ = std::move(data); }
    void SetItemType(ItemTypePtr type) { itemType_ = std::move(type); }
    void SetBasicItemSlot(bool value);
    void LoadItemThumbnail();
    // Shows the background child of `grade` in place of the current one.
    void SwitchGrade(int grade);
    // Calls the short or the long click with this slot, when set (the buttons' handlers).
    void InvokeShortClick();
    void InvokeLongClick();
    // A click on `button` calls the short click, a long press the long click (bound to the slot).
    void WireButton(const engine::Handle<ExtendedButton>& button);

    ClickCallbck shortClick;
    ClickCallbck longClick;

private:
    void HideMarks();
    void ApplyMetalTint(const Zelk::Network::Data::ZelkItemData& item);

    ItemDataPtr itemData_;
    ItemTypePtr itemType_;
    // One tint material per slot, made on the first tinted item and reused after.
    std::shared_ptr<engine::Material> tintMaterial_;
};

// Shows or hides an object the handle still reaches; nothing when it is gone or absent.
void SetActiveIfPresent(const engine::Handle<engine::GameObject>& object, bool value);

}  // namespace Zelk
