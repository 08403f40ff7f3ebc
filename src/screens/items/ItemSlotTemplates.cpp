/*
 * Builds the object trees of the inventory, weapon and plain item slots in code and hands their
 * parts to the slot components as handles. Each maker creates a root panel, adds its component to
 * the same object and calls FillSlot for the parts shared by the three kinds. The clickable kinds
 * then get one button on the root, while the images laid over it ignore the pointer. Marks and
 * overlays start hidden, so a fresh slot looks empty until its component shows an item.
 */
#include "screens/items/ItemSlotTemplates.hpp"

#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

namespace {

// The position in the array is the grade, so the order matters; more colours than kGradeCount does
// not compile.
constexpr engine::Color kGrades[kGradeCount] = {{0.36f, 0.38f, 0.42f, 1}, {0.25f, 0.55f, 0.3f, 1}, {0.22f, 0.42f, 0.75f, 1},
                                                {0.52f, 0.3f, 0.7f, 1},   {0.85f, 0.55f, 0.15f, 1}, {0.8f, 0.25f, 0.25f, 1}};
constexpr engine::Color kEmpty{0.24f, 0.26f, 0.31f, 1};

// Takes the image out of pointer hits so that a press reaches the root's button, and returns the
// same image so the call can wrap Panel.
engine::Image& Quiet(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

// The parts every slot has, on `root` (already holding its rectangle).
void FillSlot(engine::GameObject& root, ItemSlot& slot, float size) {
    // The backgrounds hang on the root beside slotObject, not under it, so hiding slotObject
    // leaves the grade colour in place.
    auto& grades = Element(root, "gradeBGParent", 0, 0, size, size);
    slot.gradeBGParent = grades.GetComponent<engine::RectTransform>();
    // Children are added in grade order, so the child index equals the grade. Only grade 0 starts
    // visible, which matches the initial curGrade of 0.
    for (int g = 0; g < kGradeCount; ++g) {
        // Four units smaller than the slot: at size 96 it is 92 wide, leaving a 2-unit rim of the
        // root panel on each side.
        auto& bg = Quiet(Panel(grades, "grade" + std::to_string(g), 0, 0, size - 4, size - 4, kGrades[g]));
        bg.gameObject().SetActive(g == 0);
    }
    auto& slotObject = Element(root, "slotObject", 0, 0, size, size);
    slot.slotObject = &slotObject;
    auto& icon = Quiet(Panel(slotObject, "itemImage", 0, 4, size * 0.7f, size * 0.7f, kTextLight));
    slot.itemImage = &icon;
    // Font sizes are whole numbers cut down from the slot size: 96 * 0.2 = 19.2 gives 19.
    slot.itemAmountText = &Label(slotObject, "itemAmountText", size * 0.18f, -size * 0.36f, size * 0.6f, size * 0.26f,
                                 static_cast<int>(size * 0.2f), kTextLight, engine::TextAnchor::MiddleRight);
    auto& level = Quiet(Panel(slotObject, "equipmentLevelObject", -size * 0.28f, size * 0.36f, size * 0.4f, size * 0.24f,
                              kDim));
    slot.equipmentLevelObject = &level.gameObject();
    slot.equipmentLevelText = &Label(level.gameObject(), "equipmentLevelText", 0, 0, size * 0.4f, size * 0.24f,
                                     static_cast<int>(size * 0.17f), kTextLight);
    level.gameObject().SetActive(false);
    // Builds one hidden corner or edge mark, a fifth of the slot wide. At size 96 an offset of
    // 0.36 puts its centre at 34.56 and its outer edge at 44.16, inside the half width of 48.
    auto mark = [&](const char* name, float x, float y, engine::Color color) -> engine::GameObject& {
        auto& object = Quiet(Panel(slotObject, name, x, y, size * 0.2f, size * 0.2f, color)).gameObject();
        object.SetActive(false);
        return object;
    };
    slot.equipIconObject = &mark("equipIconObject", size * 0.36f, size * 0.36f, {0.3f, 0.8f, 0.4f, 1});
    slot.reforgeInfoObject = &mark("reforgeInfoObject", -size * 0.36f, -size * 0.36f, {0.9f, 0.8f, 0.3f, 1});
    slot.preserveObject = &mark("preserveObject", -size * 0.36f, 0, {0.6f, 0.7f, 0.9f, 1});
    slot.newNoticeObject = &mark("newNoticeObject", size * 0.36f, size * 0.1f, {1, 0.35f, 0.3f, 1});
    // Sits on the root at full slot size and is see-through, so it tints the whole slot without
    // hiding it.
    auto& selected = Quiet(Panel(root, "selectedObject", 0, 0, size, size, {1, 1, 1, 0.25f})).gameObject();
    selected.SetActive(false);
    slot.selectedObject = &selected;
}

// Left as a pointer target, unlike the parts wrapped in Quiet, because the makers use this panel
// as their button's target graphic.
engine::Image& SlotRoot(engine::GameObject& parent, const std::string& name, float x, float y, float size) {
    return Panel(parent, name, x, y, size, size, kEmpty);
}

}  // namespace

// A grade outside 0 to 5 falls back to grade 0, so -1 and 6 both give the first colour.
engine::Color GradeColor(int grade) { return kGrades[grade < 0 || grade >= kGradeCount ? 0 : grade]; }

InventoryItemSlot& MakeInventorySlot(engine::GameObject& parent, const std::string& name, float x, float y, float size) {
    auto& bg = SlotRoot(parent, name, x, y, size);
    auto& root = bg.gameObject();
    auto& slot = root.AddComponent<InventoryItemSlot>();
    FillSlot(root, slot, size);
    slot.emptyBGImg = &bg;
    // The dimming layer is quiet too, so showing it does not by itself stop clicks on the slot.
    auto& disable = Quiet(Panel(root, "disableImage", 0, 0, size, size, {0, 0, 0, 0.6f}));
    disable.gameObject().SetActive(false);
    slot.disableImage = &disable;
    auto& button = root.AddComponent<ExtendedButton>();
    button.targetGraphic = &bg;
    slot.extendedButton = &button;
    return slot;
}

Zelk::WeaponItemSlot& MakeWeaponSlot(engine::GameObject& parent, const std::string& name, float x, float y, float size,
                                     int slotNumber) {
    auto& bg = SlotRoot(parent, name, x, y, size);
    auto& root = bg.gameObject();
    auto& active = Quiet(Panel(root, "activeBGImg", 0, 0, size, size, {1, 0.85f, 0.3f, 0.45f}));
    active.gameObject().SetActive(false);
    auto& slot = root.AddComponent<Zelk::WeaponItemSlot>();
    slot.slotNumber = slotNumber;
    slot.activeBGImg = &active;
    FillSlot(root, slot, size);
    slot.emptyBGImg = &bg;
    slot.numberText = &Label(root, "numberText", -size * 0.36f, -size * 0.36f, size * 0.3f, size * 0.26f,
                             static_cast<int>(size * 0.2f), kTextLight);
    // slotNumber counts from 0 but the label counts from 1: slot 0 reads "1".
    slot.numberText->SetText(std::to_string(slotNumber + 1));
    auto& button = root.AddComponent<ExtendedButton>();
    button.targetGraphic = &bg;
    slot.extendedButton = &button;
    return slot;
}

Zelk::ItemSlot& MakePlainSlot(engine::GameObject& parent, const std::string& name, float x, float y, float size) {
    auto& bg = SlotRoot(parent, name, x, y, size);
    // With no button here, the root must let the pointer through as well, or it would block
    // whatever lies under the slot.
    bg.raycastTarget = false;
    auto& slot = bg.gameObject().AddComponent<Zelk::ItemSlot>();
    FillSlot(bg.gameObject(), slot, size);
    return slot;
}

}  // namespace Zelk::ItemTemplates
