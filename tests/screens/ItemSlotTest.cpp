// The item slot family: grade backgrounds, amount and level, marks, the metal tint, the empty
// form, unknown item types, and the weapon slot's active background.
#include "ScreensTestSupport.hpp"

#include "network/metadata/ZelkExtension.hpp"
#include "screens/items/InventoryContent.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "screens/items/ItemTier.hpp"
#include "screens/items/WeaponItemSlot.hpp"

namespace screenstest {
namespace {

using Zelk::Scene::Play::UI::InventoryContent;

// An empty handle counts as not shown. ActiveSelf looks at the object's own flag, so a hidden
// parent goes unnoticed.
bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveSelf(); }
template <class T>
bool Shown(const engine::Handle<T>& c) {
    return c && c->gameObject().ActiveSelf();
}

// Builds a default inventory row for every test and works on its first cell. Both pointers refer
// to objects the engine owns.
class ItemSlotTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        row_ = &InventoryContent::BuildDefaultRow(canvas_->gameObject());
        slot_ = row_->rowCells[0].Get();
    }
    // The backgrounds are children in grade order, so the grade serves as the child index and must
    // be one the template has.
    bool GradeShown(int grade) const { return slot_->gradeBGParent->gameObject().Child(static_cast<std::size_t>(grade))->ActiveSelf(); }

    InventoryItemCell* row_ = nullptr;
    InventoryItemSlot* slot_ = nullptr;
};

// The last argument of Item is the grade. The slot goes from 0 to 1 to 3, and at each change the
// old background must go off as the new one comes on.
TEST_F(ItemSlotTest, GradeBackgroundSwitchesFromTheShownGradeOnly) {
    EXPECT_EQ(slot_->curGrade, 0);
    slot_->Initialize(Item(1, kPotion, 3, 0, 1));
    EXPECT_FALSE(GradeShown(0));
    EXPECT_TRUE(GradeShown(1));
    slot_->Initialize(Item(2, kPotion, 3, 0, 3));
    EXPECT_FALSE(GradeShown(1));
    EXPECT_TRUE(GradeShown(3));
    EXPECT_EQ(slot_->curGrade, 3);
    // The same grade again must not switch off the background that is already showing.
    slot_->Initialize(Item(2, kPotion, 3, 0, 3));
    EXPECT_TRUE(GradeShown(3));
    // A grade the template has no background for keeps the art it had.
    slot_->Initialize(Item(3, kPotion, 3, 0, 42));
    EXPECT_TRUE(GradeShown(3));
    EXPECT_EQ(slot_->curGrade, 3);
}

TEST_F(ItemSlotTest, StackableShowsAmountAndEquipmentShowsLevel) {
    // Both cases run on the same slot, in this order. The sword row still expects the amount text
    // "7" because the potion's text is hidden, not cleared. The first level text is empty because
    // no level has been written yet.
    struct Case {
        int type, amount, level;
        bool amountShown, levelShown;
        std::string amountText, levelText;
    } cases[] = {
        {kPotion, 7, 0, true, false, "7", ""},
        {kSword, 1, 2, false, true, "7", "2"},
    };
    for (const auto& c : cases) {
        slot_->Initialize(Item(5, c.type, c.amount, c.level));
        EXPECT_EQ(Shown(slot_->itemAmountText), c.amountShown) << c.type;
        EXPECT_EQ(Shown(slot_->equipmentLevelObject), c.levelShown) << c.type;
        EXPECT_EQ(slot_->itemAmountText->text(), c.amountText);
        EXPECT_EQ(slot_->equipmentLevelText->text(), c.levelText);
        EXPECT_EQ(slot_->itemImage->sprite, "Sprites/Icon_Item/Square") << "no packaged thumbnail";
    }
}

// The expected alpha is the metal's amount divided by 10, so 10 gives 1.0 and 5 gives 0.5. Metal
// 77 has no colour and is passed over whether it is added first or last. With 13 and 14 both
// coloured, 14 wins and its amount 5 sets the alpha.
TEST_F(ItemSlotTest, MetalTintTakesTheLastColouredMetal) {
    const auto* copper = Zelk::Common::Manager::DataManager::Instance()->GetMetalColor(13);
    const auto* other = Zelk::Common::Manager::DataManager::Instance()->GetMetalColor(14);
    ASSERT_NE(copper, nullptr);
    ASSERT_NE(other, nullptr);
    struct Case {
        std::vector<std::pair<int, int>> metals;
        const Zelk::Common::Manager::MetalColor* expected;
        float alpha;
    } cases[] = {
        {{{77, 4}, {13, 10}}, copper, 1.0f},
        {{{13, 10}, {77, 4}}, copper, 1.0f},
        {{{13, 4}, {14, 5}}, other, 0.5f},
        {{{77, 4}}, nullptr, 0},
        {{}, nullptr, 0},
    };
    // Kept across the cases to check that later tints reuse the same material object. The rows
    // without a colour come after tinted ones, so they also prove that an old tint is taken off.
    std::shared_ptr<engine::Material> first;
    for (const auto& c : cases) {
        auto item = Item(9, kSword, 1, 3);
        for (auto [id, amount] : c.metals) item->materials.insert_or_assign(id, amount);
        slot_->Initialize(item);
        auto& material = slot_->itemImage->material;
        if (!c.expected) {
            EXPECT_EQ(material, nullptr) << "no coloured metal keeps the default material";
            continue;
        }
        ASSERT_NE(material, nullptr);
        if (!first) first = material;
        EXPECT_EQ(material, first) << "one tint material per slot, reused";
        EXPECT_EQ(material->GetColor("_MainColor"), engine::ui::ToRgba(c.expected->mainColor));
        EXPECT_EQ(material->GetColor("_BaseColor"), engine::ui::ToRgba(c.expected->baseColor));
        EXPECT_EQ(material->GetColor("_SubColor2"), engine::ui::ToRgba(c.expected->subColor2));
        EXPECT_FLOAT_EQ(material->GetFloat("_MainColorAlpha"), c.alpha);
        EXPECT_EQ(material->GetTexture("_MapTex"), "Sprites/Icon_Item/Icon_EquipTex/sword_map");
    }
    // A consumable never takes the tint, whatever its materials.
    auto potion = Item(10, kPotion);
    // On a sword this metal and amount would give the full tint, so the missing material comes
    // from the item type.
    potion->materials.insert_or_assign(13, 10);
    slot_->Initialize(potion);
    EXPECT_EQ(slot_->itemImage->material, nullptr);
}

TEST_F(ItemSlotTest, TintedIconDrawsUnderTheMetalColour) {
    auto item = Item(9, kSword, 1, 3);
    item->materials.insert_or_assign(13, 5);
    slot_->Initialize(item);
    const auto* copper = Zelk::Common::Manager::DataManager::Instance()->GetMetalColor(13);
    const auto drawn = slot_->itemImage->DrawnColor(1);
    // The amount 5 gives a strength of 0.5, which moves each channel half the way from white to
    // the metal's colour. A channel of 0.6 would be drawn as 0.8.
    EXPECT_FLOAT_EQ(drawn.r, 1.0f + (copper->mainColor.r - 1.0f) * 0.5f);
    EXPECT_FLOAT_EQ(drawn.b, 1.0f + (copper->mainColor.b - 1.0f) * 0.5f);
}

TEST_F(ItemSlotTest, EmptyFormHidesEverythingButKeepsTheCallbacks) {
    // The item is worn, new, preserved and graded so that marks are showing first. Otherwise the
    // checks for hidden marks would pass on a slot that never showed them.
    auto equipped = Item(4, kSword, 1, 2, 2);
    equipped->isNew = true;
    equipped->isPreserve = true;
    login_->itemEquipments.insert_or_assign(30000, *equipped);
    slot_->Initialize(equipped);
    ASSERT_TRUE(Shown(slot_->equipIconObject));
    ASSERT_TRUE(Shown(slot_->newNoticeObject));
    slot_->Select(true);

    // The callback adds 1 for this slot and 100 for any other, so a total of 1 proves both one
    // call and the right slot.
    int clicks = 0;
    slot_->Initialize(Zelk::ItemDataPtr{}, [&](Zelk::ItemSlot& s) { clicks += &s == slot_ ? 1 : 100; }, nullptr);
    EXPECT_FALSE(Shown(slot_->itemImage));
    EXPECT_FALSE(Shown(slot_->itemAmountText));
    EXPECT_FALSE(Shown(slot_->gradeBGParent));
    for (const auto* mark : {&slot_->equipmentLevelObject, &slot_->equipIconObject, &slot_->reforgeInfoObject,
                             &slot_->preserveObject, &slot_->newNoticeObject}) {
        EXPECT_FALSE(Shown(*mark));
    }
    EXPECT_TRUE(Shown(slot_->selectedObject)) << "the selected mark keeps its state";
    EXPECT_EQ(slot_->ItemType(), nullptr);
    EXPECT_EQ(slot_->ItemData(), nullptr);

    engine::Engine::Tick(0.02);  // the slot wires its button when it starts
    slot_->extendedButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1) << "a click on the empty slot runs the kept callback";

    // Passing no callbacks replaces the one set before, so this click leaves the count at 1.
    slot_->Initialize(Zelk::ItemDataPtr{});
    slot_->extendedButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1) << "the one-argument form passes no callbacks";
}

TEST_F(ItemSlotTest, EquippedMarkFollowsTheSessionUnlessHidden) {
    auto item = Item(4, kSword, 1, 2);
    slot_->Initialize(item);
    EXPECT_FALSE(Shown(slot_->equipIconObject));
    // Wearing the item does not redraw the slot by itself. The test initializes it again before it
    // expects the mark.
    login_->itemEquipments.insert_or_assign(30001, *item);
    slot_->Initialize(item);
    EXPECT_TRUE(Shown(slot_->equipIconObject));
    // The mark is switched off by hand because hideEquipIcon does not hide it. The flag makes
    // Initialize leave the mark as it stands, although the item is still worn.
    slot_->EquipIconSetActive(false);
    slot_->hideEquipIcon = true;
    slot_->Initialize(item);
    EXPECT_FALSE(Shown(slot_->equipIconObject)) << "hideEquipIcon never drives the mark";
}

// A type id without meta-data leaves ItemType null, yet the amount 12 is shown as for a stackable
// item. The metal 13 brings no tint.
TEST_F(ItemSlotTest, UnknownItemTypeShowsTheSquareAndCountsAsAnotherType) {
    auto item = Item(6, kUnknown, 12, 0);
    item->materials.insert_or_assign(13, 10);
    slot_->Initialize(item);
    EXPECT_EQ(slot_->ItemType(), nullptr);
    EXPECT_EQ(slot_->itemImage->sprite, "Sprites/Icon_Item/Square");
    EXPECT_TRUE(Shown(slot_->itemImage));
    EXPECT_EQ(slot_->itemAmountText->text(), "12");
    EXPECT_FALSE(Shown(slot_->equipIconObject));
    EXPECT_EQ(slot_->itemImage->material, nullptr);
}

TEST_F(ItemSlotTest, OnlyIconTemplateShowsTheIconAlone) {
    // Must be set before Initialize. The level 4 and grade 2 would otherwise show their text and
    // background.
    slot_->onlyItemImgRender = true;
    slot_->Initialize(Item(7, kSword, 1, 4, 2));
    EXPECT_TRUE(Shown(slot_->itemImage));
    EXPECT_FALSE(Shown(slot_->itemAmountText));
    EXPECT_FALSE(Shown(slot_->equipmentLevelObject));
    EXPECT_FALSE(Shown(slot_->gradeBGParent));
    EXPECT_EQ(slot_->curGrade, 0) << "the grade is not switched";
}

TEST_F(ItemSlotTest, ShopFormShowsTheTypeIconOnly) {
    slot_->Initialize(Item(3, kPotion, 5));
    // The overload for a type replaces the type and the icon but leaves the item data and its
    // texts. Afterwards ItemType is the sword while ItemData and the "5" still belong to the
    // potion, so the two may disagree.
    slot_->Initialize(Zelk::Common::Extension::ZelkExtension::ToItemType(kSword));
    EXPECT_EQ(slot_->ItemType()->id, kSword);
    ASSERT_NE(slot_->ItemData(), nullptr) << "the item shown stays";
    EXPECT_EQ(slot_->itemAmountText->text(), "5");
}

TEST_F(ItemSlotTest, WeaponSlotMarksTheCurrentWeaponPage) {
    auto& go = engine::GameObject::Create("Weapon", &canvas_->gameObject());
    auto& weapon = go.AddComponent<Zelk::WeaponItemSlot>();
    auto& bg = engine::GameObject::Create("Active", &go).AddComponent<engine::Image>();
    weapon.activeBGImg = bg;
    weapon.slotNumber = 1;
    // The slot's number is 1, so the background should go off, on, off and on again. The repeated
    // 1 checks that it comes back after being hidden. The session's index is set before each
    // Initialize, which redraws the mark.
    for (int index : {0, 1, 2, 1}) {
        login_->equipWeaponIndex = index;
        weapon.Initialize(Item(8, kSword, 1, 1));
        EXPECT_EQ(bg.gameObject().ActiveSelf(), index == 1) << index;
    }
}

// Objects are indexed by grade, and the first one starts active so that SetData(2) has something
// to hide.
TEST_F(ItemSlotTest, TierShowsOneObjectPerGrade) {
    auto& go = engine::GameObject::Create("Tier", &canvas_->gameObject());
    auto& tier = go.AddComponent<Zelk::ItemTier>();
    for (int i = 0; i < 3; ++i) {
        auto& o = engine::GameObject::Create("G", &go);
        o.SetActive(i == 0);
        tier.objects.emplace_back(o);
    }
    tier.SetData(2);
    EXPECT_FALSE(tier.objects[0]->ActiveSelf());
    EXPECT_TRUE(tier.objects[2]->ActiveSelf());
    // There is no object for 7, so the shown one goes off and none replaces it. The grade is
    // stored all the same, unlike in the item slot, which keeps its old grade and background.
    tier.SetData(7);
    EXPECT_FALSE(tier.objects[2]->ActiveSelf());
    EXPECT_EQ(tier.grade, 7);
}

}  // namespace
}  // namespace screenstest
