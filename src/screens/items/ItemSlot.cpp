/*
 * Shows one item record in a slot: icon, grade background, amount or level, status marks and a
 * metal tint for equipment. Initialize does the whole refresh and is written for slots that are
 * filled again and again, so it resets what an earlier item may have left. It first switches the
 * basic parts, then loads the icon and sets the details, with the tint last. Clicks arrive through
 * WireButton and go to the callbacks that the latest Initialize stored.
 */
#include "screens/items/ItemSlot.hpp"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/ui/UiMath.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk {

namespace {

void ShowText(const engine::Handle<engine::Text>& text, bool value) {
    if (text) text->gameObject().SetActive(value);
}

}  // namespace

void SetActiveIfPresent(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

const engine::Material& ItemSlot::MetalMaterial() {
    // One base material serves all slots. ApplyMetalTint makes an instance of it before setting
    // colours, so the base itself stays unchanged.
    static const engine::Material material(kMetalMaterial);
    return material;
}

void ItemSlot::Initialize(ItemDataPtr itemData) { Initialize(std::move(itemData), nullptr, nullptr); }

void ItemSlot::Initialize(ItemDataPtr itemData, ClickCallbck shortCallback, ClickCallbck longCallback) {
    itemData_ = std::move(itemData);
    shortClick = std::move(shortCallback);
    longClick = std::move(longCallback);
    // Sets the starting visibility for filled or empty; the steps below then refine it, so it has
    // to come first.
    SetBasicItemSlot(itemData_ != nullptr);
    if (!itemData_) {
        itemType_ = nullptr;
        HideMarks();
        return;
    }
    const auto& item = *itemData_;
    itemType_ = Zelk::Common::Extension::ZelkExtension::ToItemType(item);
    LoadItemThumbnail();
    // An image-only slot ends here. SetBasicItemSlot has already hidden its amount, grade
    // background and level.
    if (onlyItemImgRender) {
        SetActiveIfPresent(reforgeInfoObject, false);
        SetActiveIfPresent(equipIconObject, false);
        SetActiveIfPresent(equipmentLevelObject, false);
        return;
    }
    // Equipment shows its level and other items their amount; each branch hides the other's widget
    // because the slot may have held the other kind before.
    if (item.IsEquipment()) {
        if (equipmentLevelText) equipmentLevelText->SetText(std::to_string(item.level));
        SetActiveIfPresent(equipmentLevelObject, true);
        ShowText(itemAmountText, false);
    } else {
        if (itemAmountText) itemAmountText->SetText(std::to_string(item.amount));
        ShowText(itemAmountText, true);
        SetActiveIfPresent(equipmentLevelObject, false);
    }
    SwitchGrade(item.grade);
    SetActiveIfPresent(newNoticeObject, item.isNew);
    SetActiveIfPresent(preserveObject, item.isPreserve);
    // Drops the tint of the previous item. It has to precede ApplyMetalTint, which leaves the
    // image untouched when no metal colour is found.
    if (itemImage) itemImage->material = nullptr;

    // This goes by the meta-data category, while the level branch above goes by the record. A
    // record without a known type takes the else branch, which hides the level again.
    const bool equipmentType =
        itemType_ && itemType_->itemCategory == static_cast<int32_t>(Rpg::Network::Data::ItemCategory::EQUIPMENT);
    if (equipmentType) {
        SetActiveIfPresent(reforgeInfoObject, false);
        if (!hideEquipIcon) {
            const auto& session = SessionManager::Instance()->Session();
            SetActiveIfPresent(equipIconObject, session && session->IsEquipped(item.itemId));
        }
        ApplyMetalTint(item);
    } else {
        SetActiveIfPresent(reforgeInfoObject, false);
        SetActiveIfPresent(equipIconObject, false);
        SetActiveIfPresent(equipmentLevelObject, false);
    }
}

void ItemSlot::ApplyMetalTint(const Zelk::Network::Data::ZelkItemData& item) {
    if (!itemImage) return;
    auto* store = Zelk::Common::Manager::DataManager::Instance();
    // Each metal with a known colour writes to the same material, so with several of them the last
    // one visited decides the look. Metals without a colour are skipped.
    for (const auto& [metalId, amount] : item.materials) {
        const auto* color = store ? store->GetMetalColor(metalId) : nullptr;
        if (color == nullptr) continue;
        // Created once for each slot and then reused, so one slot's colours do not show up in
        // another.
        if (!tintMaterial_) tintMaterial_ = engine::Material::InstanceOf(MetalMaterial());
        auto& m = *tintMaterial_;
        m.SetTexture("_MapTex", std::string(kEquipTextureFolder) + (itemType_ ? itemType_->thumbnailResource : "") + "_map");
        m.SetColor("_BaseColor", engine::ui::ToRgba(color->baseColor));
        m.SetColor("_MainColor", engine::ui::ToRgba(color->mainColor));
        m.SetColor("_SubColor1", engine::ui::ToRgba(color->subColor1));
        m.SetColor("_SubColor2", engine::ui::ToRgba(color->subColor2));
        // Turns the amount into a fraction: 7 becomes 0.7 and 10 becomes 1.0.
        m.SetFloat("_MainColorAlpha", static_cast<float>(amount) / 10.0f);
        itemImage->material = tintMaterial_;
    }
}

void ItemSlot::SwitchGrade(int grade) {
    // The children of the background parent are indexed by grade. With five children, grades 0 to
    // 4 are accepted; grade 5 is logged and the current background stays. Equal grades return
    // early, so `curGrade` has to match the child that is showing.
    if (grade == curGrade || !gradeBGParent) return;
    auto& parent = gradeBGParent->gameObject();
    if (grade < 0 || static_cast<std::size_t>(grade) >= parent.ChildCount()) {
        spdlog::warn("item slot {}: no grade background for grade {}", gameObject().Name(), grade);
        return;
    }
    // The old child is tested for null because `curGrade`, unlike the new grade, has not been
    // range-checked here.
    if (auto* shown = parent.Child(static_cast<std::size_t>(curGrade))) shown->SetActive(false);
    parent.Child(static_cast<std::size_t>(grade))->SetActive(true);
    curGrade = grade;
}

void ItemSlot::RenderItemIcon(const std::string& sprite) {
    if (!itemImage) return;
    itemImage->gameObject().SetActive(true);
    itemImage->sprite = sprite;
}

void ItemSlot::EquipIconSetActive(bool value) { SetActiveIfPresent(equipIconObject, value); }
void ItemSlot::NewNoticeSetActive(bool value) { SetActiveIfPresent(newNoticeObject, value); }

void ItemSlot::SetBasicItemSlot(bool value) {
    if (itemImage) itemImage->gameObject().SetActive(value);
    // Image-only slots keep the details hidden even when they hold an item.
    const bool details = value && !onlyItemImgRender;
    ShowText(itemAmountText, details);
    if (gradeBGParent) gradeBGParent->gameObject().SetActive(details);
    SetActiveIfPresent(equipmentLevelObject, details);
}

void ItemSlot::LoadItemThumbnail() {
    if (!itemImage) return;
    // The missing-item picture stays in use when the type is unknown, when it names no thumbnail,
    // or when loading the named one gives only a placeholder.
    std::string path = kMissingThumbnail;
    if (itemType_ && !itemType_->thumbnailResource.empty()) {
        const std::string wanted = std::string(kThumbnailFolder) + itemType_->thumbnailResource;
        if (!engine::Resources::LoadSprite(wanted).IsPlaceholder()) path = wanted;
    }
    itemImage->sprite = path;
}

// Needed for emptied slots, since SetBasicItemSlot does not touch the equip, reforge, preserve and
// new marks.
void ItemSlot::HideMarks() {
    SetActiveIfPresent(equipmentLevelObject, false);
    SetActiveIfPresent(equipIconObject, false);
    SetActiveIfPresent(reforgeInfoObject, false);
    SetActiveIfPresent(preserveObject, false);
    SetActiveIfPresent(newNoticeObject, false);
}

void ItemSlot::InvokeShortClick() {
    if (shortClick) shortClick(*this);
}
void ItemSlot::InvokeLongClick() {
    if (longClick) longClick(*this);
}

void ItemSlot::WireButton(const engine::Handle<ExtendedButton>& button) {
    if (!button) return;
    // The listeners read the stored callbacks at click time, so Initialize can swap them without
    // wiring again. Wire each button once: a second call adds a second pair of listeners, and each
    // click would run the callback twice.
    button->onClick.AddListener([this] { InvokeShortClick(); }).AddTo(*this);
    button->onLongPress().AddListener([this] { InvokeLongClick(); }).AddTo(*this);
}

}  // namespace Zelk
