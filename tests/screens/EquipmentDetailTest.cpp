// The equipment detail popup and the weapon widgets: the equip and unequip requests by part and
// weapon slot, the property rows and skill icons in key order, the answers that close the
// popup, and the next weapon the weapon-change widget shows.
#include "ItemScreensFixture.hpp"
#include "network/metadata/SkillType.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "screens/items/WeaponChangeUI.hpp"
#include "ui/extension/UIExtension.hpp"
#include "foundation/DataNotificationManager.hpp"

namespace screenstest {
namespace {

using Zelk::ServerEquipmentType;
using Zelk::Network::MetaData::ItemType;

// The attributes given in SetUp decide what each type stands for: body slot 30003, weapon slot
// 30000, no slot code at all, and 30007, a valid code for which the popup sends nothing.
constexpr int kBodyType = 1201;
constexpr int kGunType = 1101;
constexpr int kNoPart = 1999;
constexpr int kDogType = 114;

// Supplies item types, properties, skills and three stocked items. Tests put items on with Wear,
// open the popup on one item and compare the requests collected in sent_. WeaponChangeTest builds
// on the same data.
class EquipmentDetailTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        Zelk::ItemTemplates::RegisterEquipmentTemplates();
        auto type = [this](int id, std::vector<int32_t> attributes) {
            auto t = std::make_shared<ItemType>();
            t->id = id;
            t->itemCategory = 1;
            t->itemAttributes = std::move(attributes);
            // Relies on the base fixture having created this list. The property and skill lists
            // are created at first use below.
            loader_->itemTypes->push_back(t);
        };
        type(kBodyType, {7, 30003});
        type(kGunType, {30000});
        type(kNoPart, {1, 30008});
        type(kDogType, {30007});
        auto property = [this](int id, const char* text) {
            auto p = std::make_shared<Zelk::Network::MetaData::ZelkItemProperty>();
            p->id = id;
            p->textId = text;
            if (!loader_->itemProperties) loader_->itemProperties.emplace();
            loader_->itemProperties->push_back(p);
        };
        // Ids 1, 3 and 6 exist and 99 does not; likewise skill 12345 is never registered. The
        // property test uses those gaps.
        property(1, "Bite");
        property(3, "Fetch");
        property(6, "Fur");
        auto skill = [this](int id) {
            auto s = std::make_shared<Zelk::Network::MetaData::SkillType>();
            s->id = id;
            s->thumbnailResource = "skill" + std::to_string(id);
            if (!loader_->skillTypes) loader_->skillTypes.emplace();
            loader_->skillTypes->push_back(s);
        };
        skill(501);
        skill(777);
        body_ = Item(40, kBodyType, 1, 2);
        gun_ = Item(41, kGunType, 1, 3, 2);
        otherGun_ = Item(42, kGunType, 1, 1);
        Stock(1, 0, *body_);
        Stock(1, 1, *gun_);
        Stock(1, 2, *otherGun_);
    }
    // Clears the sent requests after the popup has opened, so tests count only what their own
    // clicks send. popup_ keeps a handle to the same popup, which lets a test see that it has
    // closed.
    EquipmentInfoUI& Open(std::shared_ptr<ZelkItemData> item) {
        auto opening = Zelk::Common::Extension::UIExtension::Open<EquipmentInfoUI>(std::make_shared<EquipmentInfoUIData>(item));
        Run(opening);
        Frames(2);
        popup_ = opening.Result();
        sent_.clear();
        return *popup_;
    }
    // Stores a copy, so later changes to `item` do not reach the worn record: set mp and the like
    // before calling this. A slotIdThere of 0 or more is written to the copy only, which makes a
    // record whose slot disagrees with the place it is worn in.
    void Wear(int32_t slot, const std::shared_ptr<ZelkItemData>& item, int32_t slotIdThere = -1) {
        ZelkItemData worn = *item;
        if (slotIdThere >= 0) worn.slotId = slotIdThere;
        login_->itemEquipments.insert_or_assign(slot, worn);
    }
    // Reads one column of the rows, first or second text, in child order. Each child must have a
    // TextPair, as it is used without a check.
    std::vector<std::string> Texts(const engine::Handle<engine::GameObject>& root, bool second) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            auto* pair = root->Child(i)->GetComponent<TextPair>();
            texts.push_back(second ? pair->secondText->text() : pair->firstText->text());
        }
        return texts;
    }

    std::shared_ptr<ZelkItemData> body_, gun_, otherGun_;
    engine::Handle<EquipmentInfoUI> popup_;
};

TEST_F(EquipmentDetailTest, PartsTypeIsTheFirstServerSlotCodeAmongTheAttributes) {
    // Slot codes run from 30000 to 30007. In {7, 30003, 30000} the 7 is skipped and 30003 wins
    // because it comes first, not because of its size. 29999 and 30008 lie just outside, and a
    // list without any code gives 0.
    struct Case {
        std::vector<int32_t> attributes;
        int expected;
    } cases[] = {{{7, 30003, 30000}, 30003}, {{29999, 30000}, 30000}, {{30007}, 30007}, {{30008, 1}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        ItemType type;
        type.itemAttributes = c.attributes;
        EXPECT_EQ(static_cast<int>(Zelk::PartsTypeOf(type)), c.expected) << c.expected;
    }
}

TEST_F(EquipmentDetailTest, EquipButtonFollowsThePartAndTheEquippedState) {
    // `wear` runs after the equipment has been cleared for the case, while `item` is taken when
    // the table is built. A request reads as item id, then slot: "40;30003;" puts item 40 on, and
    // -1 as the id empties the slot.
    struct Case {
        std::string what;
        std::function<void()> wear;
        std::shared_ptr<ZelkItemData> item;
        std::string term;
        std::string sent;  // "" when nothing is sent
    } cases[] = {
        {"body worn", [this] { Wear(30003, body_); }, body_, "UI/common_unequip", "-1;30003;"},
        {"body not worn", [] {}, body_, "UI/common_equip", "40;30003;"},
        // The worn weapon is found by its id, whatever its record's slot says.
        {"gun worn on page 2", [this] { Wear(30002, gun_, 9); }, gun_, "UI/common_unequip", "-1;30002;"},
        {"no part", [] {}, Item(43, kNoPart, 1, 1), "UI/common_equip", ""},
        {"past the slots", [] {}, Item(44, kDogType, 1, 1), "UI/common_equip", ""},
    };
    for (auto& c : cases) {
        // The cases share one login record, so what the previous case wore has to go first.
        login_->itemEquipments = {};
        c.wear();
        auto& popup = Open(c.item);
        EXPECT_EQ(popup.equipButtonText->Term(), c.term) << c.what;
        EXPECT_EQ(popup.equipmentStateText->gameObject().ActiveSelf(), c.term == "UI/common_unequip") << c.what;
        popup.EquipItem();
        if (c.sent.empty()) {
            EXPECT_TRUE(sent_.empty()) << c.what;
        } else {
            ASSERT_EQ(sent_.size(), 1u) << c.what;
            EXPECT_EQ(sent_[0].code, 1003001);
            EXPECT_EQ(Json(sent_[0]), c.sent) << c.what;
        }
        // The popup is closed and given time to disappear, so the next case does not open on top
        // of it.
        auto closing = popup.Close();
        Run(closing);
        Frames(30);
    }
}

TEST_F(EquipmentDetailTest, AnUnwornWeaponPicksItsWeaponSlotInTheChooser) {
    // Page 0 is taken by another weapon and gun_ is not worn. The button therefore offers the
    // quick slots, and pressing it opens the chooser without sending anything.
    Wear(30000, otherGun_);
    auto& popup = Open(gun_);
    EXPECT_EQ(popup.equipButtonText->Term(), "UI/quickslot");
    popup.EquipItem();
    EXPECT_TRUE(sent_.empty());
    auto& chooser = *popup.weaponQuickSlotAssignUI;
    ASSERT_TRUE(chooser.gameObject().ActiveSelf());
    // One entry per weapon page, where entry i stands for slot 30000 + i.
    ASSERT_EQ(chooser.quickSlots.size(), 3u);
    ASSERT_TRUE(chooser.quickSlots[0]->ItemData());
    EXPECT_EQ(chooser.quickSlots[0]->ItemData()->itemId, 42);
    EXPECT_FALSE(chooser.quickSlots[1]->ItemData());
    chooser.quickSlots[1]->ShortClick()(*chooser.quickSlots[1]);
    // Picking a filled page is allowed and sends the same kind of request as an empty one: the id
    // of the new weapon and the slot, with no unequip before it.
    chooser.quickSlots[0]->ShortClick()(*chooser.quickSlots[0]);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(Json(sent_[0]), "41;30001;");
    EXPECT_EQ(Json(sent_[1]), "41;30000;");
    // The chooser over the slot that holds this very weapon takes it off.
    sent_.clear();
    // Requests are only recorded here, so page 0 still holds item 42. Once the chooser is set to
    // that weapon, the same click sends -1 instead of an id.
    chooser.Initialize(otherGun_);
    chooser.quickSlots[0]->ShortClick()(*chooser.quickSlots[0]);
    EXPECT_EQ(Json(sent_.at(0)), "-1;30000;");
}

TEST_F(EquipmentDetailTest, PropertyRowsAndSkillIconsGoInKeyOrderAndUnknownOnesAreLeftOut) {
    auto gun = Item(45, kGunType, 1, 1);
    // Given out of order on purpose. Sorted by key they read 1, 3, 6; a positive value gets a plus
    // sign, 0 and negative values do not, and 99 has no metadata and so no row.
    gun->properties = {{3, 12}, {1, 0}, {6, -4}, {99, 5}};
    // The key gives the order and the value is the skill's id: 1 leads to 777 and 2 to 501. 12345
    // is unknown and gets no icon, which leaves two children.
    gun->skills = {{2, 501}, {3, 12345}, {1, 777}};
    auto& popup = Open(gun);
    EXPECT_EQ(Texts(popup.statRoot, false), (std::vector<std::string>{"Bite", "Fetch", "Fur"}));
    EXPECT_EQ(Texts(popup.statRoot, true), (std::vector<std::string>{"0", "+12", "-4"}));
    ASSERT_EQ(popup.skillRoot->ChildCount(), 2u);
    EXPECT_EQ(popup.skillRoot->Child(0)->GetComponent<ItemSkillSlot>()->skillType->id, 777);
    EXPECT_EQ(popup.skillRoot->Child(1)->GetComponent<ItemSkillSlot>()->skillType->id, 501);
    EXPECT_EQ(popup.skillRoot->Child(0)->GetComponent<ItemSkillSlot>()->iconImage->sprite, "Sprites/Icon_Skill/skill777");
}

TEST_F(EquipmentDetailTest, AnEquipOrADiscardAnswerClosesThePopup) {
    const int codes[] = {100301, 100701};
    for (int code : codes) {
        Open(body_);
        // The notification manager is a template with one instance per payload type. Each code has
        // to be sent through the instance for its own type, or the popup's listener would not hear
        // it.
        if (code == 100301) {
            Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::Int64ResponseData>>::GetInstance()->Notify(
                code, std::make_shared<std::vector<Quorlo::Network::Data::Int64ResponseData>>());
        } else {
            Quorlo::Common::DataNotificationManager<Rpg::Network::Data::ItemAmountData>::GetInstance()->Notify(
                code, std::make_shared<Rpg::Network::Data::ItemAmountData>());
        }
        // Closing takes some frames, after which the handle that Open stored turns false.
        Frames(30);
        EXPECT_FALSE(popup_) << code;
    }
}

class WeaponChangeTest : public EquipmentDetailTest {
protected:
    // Creates the widget from its template below the canvas and runs one frame before handing it
    // out. What is worn at that moment decides the first weapon shown.
    Zelk::WeaponChangeUI& Widget() {
        auto* root = engine::Resources::Instantiate(Zelk::WeaponChangeUI::kTemplatePath, &canvas_->gameObject());
        Frames(1);
        return *root->GetComponent<Zelk::WeaponChangeUI>();
    }
    // 0 stands for an empty slot; none of the test items has that id.
    static int64_t Shown(Zelk::WeaponChangeUI& w) { return w.nextWeaponSlot->ItemData() ? w.nextWeaponSlot->ItemData()->itemId : 0; }
};

TEST_F(WeaponChangeTest, ShowsTheNextFilledPageAndFollowsItsMp) {
    // Set before Wear, which copies the record. 5 of 20 gives the fill of 0.25 checked below.
    gun_->mp = 5;
    gun_->maxMp = 20;
    Wear(30000, otherGun_);
    Wear(30002, gun_);
    auto& widget = Widget();
    // Page 1 is empty and is skipped. From page 2 the search wraps round to page 0.
    EXPECT_EQ(Shown(widget), 41) << "page 0 current: the page-2 weapon";
    EXPECT_FLOAT_EQ(widget.mpImage->fillAmount(), 0.25f);
    EXPECT_EQ(widget.tierImage->color.r, Zelk::ItemTemplates::GradeColor(2).r);
    widget.OnUpdateWeaponIndex(2);
    EXPECT_EQ(Shown(widget), 42) << "page 2 current: the page-0 weapon";
    // A copy of item 41, which is no longer the one shown now that page 2 is current. Its full MP
    // must not reach the bar.
    ZelkItemData other = *gun_;
    other.mp = 20;
    SessionManager::Instance()->OnUpdateMp.Raise(other);
    EXPECT_FLOAT_EQ(widget.mpImage->fillAmount(), 1.0f) << "page-0 weapon has no MP pool (maxMp 0): full";
    ZelkItemData shown = *otherGun_;
    shown.mp = 1;
    shown.maxMp = 4;
    SessionManager::Instance()->OnUpdateMp.Raise(other);  // another item: nothing changes
    EXPECT_FLOAT_EQ(widget.mpImage->fillAmount(), 1.0f);
    // The id matches the weapon shown, so the bar takes over the values from the event: 1 of 4 is
    // 0.25.
    SessionManager::Instance()->OnUpdateMp.Raise(shown);
    EXPECT_FLOAT_EQ(widget.mpImage->fillAmount(), 0.25f);

    login_->itemEquipments = {};
    Wear(30000, otherGun_);
    widget.OnUpdateWeaponIndex(0);
    EXPECT_EQ(Shown(widget), 42) << "one weapon: itself";
    login_->itemEquipments = {};
    widget.OnUpdateWeaponIndex(0);
    EXPECT_EQ(Shown(widget), 0);
    // An empty slot gives an empty bar, unlike a weapon without an MP pool, whose bar is full.
    EXPECT_FLOAT_EQ(widget.mpImage->fillAmount(), 0.0f);
}

TEST_F(WeaponChangeTest, AGradeWithoutAColourKeepsTheColourAndTheButtonAsksForTheNextPage) {
    // The last argument is the grade, and 42 has no colour of its own.
    auto odd = Item(46, kGunType, 1, 1, 42);
    Wear(30001, odd);
    auto& widget = Widget();
    // Taken after the widget has already drawn this weapon once, so the check covers a second
    // refresh with the same grade.
    const auto before = widget.tierImage->color;
    widget.OnUpdateWeaponIndex(0);
    EXPECT_EQ(widget.tierImage->color.g, before.g);
    widget.changeButton->onClick.Invoke();
    EXPECT_EQ(Codes(), std::vector<int32_t>{3003003});
    // The request names no page; it carries no objects at all.
    EXPECT_TRUE(sent_[0].objects.empty());
}

}  // namespace
}  // namespace screenstest
