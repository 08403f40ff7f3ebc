// The HUD's status widgets and menu buttons: experience texts and their rounding, the
// inventory gauge's colour and fill, the low-HP and low-energy warnings, the radiation bands
// and money, the menu badges and the level-up banner.
#include "ItemScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/rpg/FriendChatMQData.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "screens/items/InventoryUI.hpp"
#include "screens/status/AttributeView.hpp"
#include "screens/status/MenuObject.hpp"
#include "screens/status/Menu_Inventory.hpp"
#include "screens/status/StatusTemplates.hpp"
#include "screens/status/StatusWidgets.hpp"
#include "screens/status/WarningUI.hpp"

namespace screenstest {
namespace {

using Rpg::Network::Data::UpdateAttributeData;
using Zelk::Network::Data::ZelkUserAttribute;
using AttributeList = std::vector<UpdateAttributeData>;

class StatusWidgetsTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        Zelk::StatusTemplates::Register();
    }
    // Builds the prefab under the canvas and runs one frame so its components can start, then
    // returns the first T on the root or below it. Session values that a widget reads at start
    // must be set before this call. A prefab without a T would dereference null.
    template <class T>
    T& Make(const char* path) {
        auto* root = engine::Resources::Instantiate(path, &canvas_->gameObject());
        Frames(1);
        return *root->GetComponentInChildren<T>();
    }
    // Each tuple is player index, attribute code and value. All of them travel in one list and one
    // notification, in the order given, so a test can put another player's entry after the local
    // one.
    static void Push(std::vector<std::tuple<int, ZelkUserAttribute, int>> changes) {
        auto list = std::make_shared<AttributeList>();
        for (const auto& [index, code, value] : changes) {
            UpdateAttributeData d;
            d.gameIndex = index;
            d.attributeCode = code;
            d.attributeValue = value;
            list->push_back(d);
        }
        Quorlo::Common::DataNotificationManager<AttributeList>::GetInstance()->Notify(100004, list);
    }
    // Compares red, green and blue within 0.0001 and ignores alpha.
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
};

TEST_F(StatusWidgetsTest, ExperienceTextsRoundTiesAwayFromZero) {
    struct Case {
        int acc, start, goal;
        std::string info, amount;
    } cases[] = {
        {450, 400, 500, "Exp 50.00%", "50%"},
        {97, 0, 800, "Exp 12.13%", "12.13%"},  // 12.125 exactly; printf's "%.2f" gives 12.12
        {91, 0, 200, "Exp 45.50%", "45.5%"},
        {0, 0, 100, "Exp 0.00%", "0%"},
        {5, 5, 5, "Exp 100.00%", "100%"},  // no span to the goal: full
    };
    // The percentage is the progress within the level: 450 between 400 and 500 is 50 of 100, so
    // 50%. ExpText keeps two decimals, while ExpAmountText drops trailing zeros, as in 45.50%
    // against 45.5%.
    for (const auto& c : cases) {
        const float p = Zelk::Status::ExpPercent(c.acc, c.start, c.goal);
        EXPECT_EQ(Zelk::Status::ExpText(p), c.info) << c.acc;
        EXPECT_EQ(Zelk::Status::ExpAmountText(p), c.amount) << c.acc;
    }
    // These are filled in before the widgets are made, because the first texts are checked without
    // any push.
    login_->level = 4;
    login_->accExp = 450;
    login_->startAccExp = 400;
    login_->goalAccExp = 500;
    auto& info = Make<CharacterInfoUI>("Prefabs/UI/Object/CharacterInfoUI");
    auto& exp = Make<ExpUI>("Prefabs/UI/Object/ExpUI");
    EXPECT_EQ(info.levelText->text(), "4");
    EXPECT_EQ(info.expText->text(), "Exp 50.00%");
    EXPECT_EQ(exp.expAmountText->text(), "50%");
    // The login record and the push both carry 491, which is 91 of the 100 points between start
    // and goal.
    login_->accExp = 491;
    SessionManager::Instance()->OnUpdateExp.Raise(491);
    EXPECT_EQ(info.expText->text(), "Exp 91.00%");
    EXPECT_EQ(exp.expAmountText->text(), "91%");
}

TEST_F(StatusWidgetsTest, InventoryGaugeWarmsWithTheShareOfEquipmentSlotsInUse) {
    auto& menu = Make<Menu_Inventory>(Menu_Inventory::kTemplatePath);
    const engine::Color white{1, 1, 1, 1};
    // Linear mix of two colours, t = 0 giving a and t = 1 giving b, with alpha fixed at 1.
    auto blend = [](engine::Color a, engine::Color b, float t) {
        return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
    };
    // Up to half full the gauge is white. Above that it blends towards yellow by share / 0.8, so
    // 26 of 50 is 0.52 and already 0.65 of the way, a jump from the white at 25. Above 0.8 it
    // blends from yellow to red by the share itself: 41 of 50 gives 0.82.
    struct Case {
        int count;
        engine::Color expected;
    } cases[] = {{0, white}, {25, white}, {26, blend(white, menu.yellow, 0.52f / 0.8f)}, {40, menu.yellow},
                 {41, blend(menu.yellow, menu.red, 0.82f)}, {50, menu.red}};
    for (const auto& c : cases) {
        MakeCategory(1, 50);
        for (int i = 0; i < c.count; ++i) Stock(1, i, *Item(1000 + i, kSword, 1, 1));
        EXPECT_TRUE(Near(menu.GaugeColor(static_cast<float>(c.count) / 50), c.expected)) << c.count;
        menu.UpdateState();
        menu.UpdateState();  // the second kills the first's tweens before its own
        // Lets the colour and fill tweens reach their end before the image is read.
        Frames(20);
        EXPECT_TRUE(Near(menu.gaugeImage->color, c.expected)) << c.count;
        // The fill runs from 0.12 when empty to 0.88 when full, so 25 of 50 slots gives 0.5.
        EXPECT_NEAR(menu.gaugeImage->fillAmount(), c.count / 50.0f * 0.76f + 0.12f, 1e-4) << c.count;
        EXPECT_EQ(menu.countText->text(), std::to_string(c.count) + "/50");
    }
    // With the whole category gone there is no slot count to divide by. The text must fall back to
    // 0/0 and the fill to its lower end.
    login_->inventory.erase(1);
    menu.UpdateState();
    Frames(20);
    EXPECT_EQ(menu.countText->text(), "0/0");
    EXPECT_NEAR(menu.gaugeImage->fillAmount(), 0.12f, 1e-4) << "no slots: empty";
}

TEST_F(StatusWidgetsTest, TheGaugeRefreshesWhenTheInventoryBeginsToClose) {
    Zelk::Scene::Play::RegisterCharacterTemplates();
    Zelk::ItemTemplates::RegisterEquipmentTemplates();
    Zelk::ItemTemplates::RegisterInventoryTemplates();
    MakeCategory(1, 10);
    auto& menu = Make<Menu_Inventory>(Menu_Inventory::kTemplatePath);
    EXPECT_EQ(menu.countText->text(), "0/10");
    // The click opens the inventory window, which is then searched for in the scene after some
    // frames. Its onBeginClose must be set by that time, since the refresh depends on it.
    menu.OnClick();
    Frames(30);
    auto* window = engine::FindFirstObjectOfType<InventoryUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->onBeginClose);
    // The record changes silently, so the menu would still show 0/10 if closing the window did not
    // make it count again.
    Stock(1, 0, *Item(1, kSword, 1, 1), 10);  // no push
    auto closing = window->Close();
    Run(closing);
    EXPECT_EQ(menu.countText->text(), "1/10");
}

TEST_F(StatusWidgetsTest, HpWarningPopsInOnceAndOutWhenItRecovers) {
    // Attribute pushes are matched to the local player through the room, so the player has to be
    // in it before the first push.
    EnterRoom();
    login_->hp = 30;
    login_->maxHp = 100;
    login_->water = 10;
    login_->maxWater = 10;
    auto& warning = Make<WarningUI>("Prefabs/UI/Object/WarningUI");
    auto& banner = warning.hpLowMessage->gameObject();
    EXPECT_FALSE(banner.ActiveSelf());
    // With a maximum of 100, 30 is not low, 20 is low and 25 is not low again.
    Push({{kMyIndex, ZelkUserAttribute::HP, 20}});
    EXPECT_TRUE(warning.isLowHp);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_TRUE(warning.hpLowAnimator->GetBool("IsLowHp"));
    // The other player's 100 comes last in the list. Without the check on the index it would
    // overwrite 15 and end the warning.
    Push({{kMyIndex, ZelkUserAttribute::HP, 15}, {kMyIndex + 1, ZelkUserAttribute::HP, 100}});
    EXPECT_EQ(warning.hp, 15) << "another player's HP is not ours";
    // The animator flag drops at once, but the banner object stays active until the outro is over,
    // which is why frames run before the next check.
    Push({{kMyIndex, ZelkUserAttribute::HP, 25}});
    EXPECT_FALSE(warning.hpLowAnimator->GetBool("IsLowHp"));
    EXPECT_TRUE(banner.ActiveSelf()) << "shown while the outro plays";
    Frames(30);
    EXPECT_FALSE(banner.ActiveSelf());

    // Low again while the outro plays: the banner stays.
    Push({{kMyIndex, ZelkUserAttribute::HP, 10}});
    Frames(30);
    // Recovery and relapse follow each other with no frame between. The hide that the recovery
    // scheduled must be cancelled, or the banner would vanish during the 30 frames although HP is
    // low.
    Push({{kMyIndex, ZelkUserAttribute::HP, 90}});
    Push({{kMyIndex, ZelkUserAttribute::HP, 5}});
    Frames(30);
    EXPECT_TRUE(banner.ActiveSelf());

    // Energy and MAX_HP 0 (no maximum): the energy banner follows, HP is not low.
    Push({{kMyIndex, ZelkUserAttribute::ENERGY, 2}, {kMyIndex, ZelkUserAttribute::MAX_HP, 0}});
    EXPECT_TRUE(warning.isLowEnergy);
    EXPECT_TRUE(warning.energyLowMessage->gameObject().ActiveSelf());
    EXPECT_FALSE(warning.isLowHp);
    // Destroyed mid-outro: nothing is touched afterwards.
    engine::Destroy(warning.gameObject().Parent() ? *warning.gameObject().Parent() : warning.gameObject());
    // No check follows: the test passes if the outro's remaining steps do not reach the destroyed
    // objects.
    Frames(30);
}

TEST_F(StatusWidgetsTest, RadiationBandsAndMoneyFollowTheLocalPlayersPushes) {
    login_->money = 1200;
    auto& view = Make<AttributeView>("Prefabs/UI/Object/AttributeView");
    EXPECT_EQ(view.moneyText->text(), "1,200");
    // The level keeps its starting value of 1, because the player's index cannot be matched
    // without a room.
    Push({{kMyIndex, ZelkUserAttribute::ENERGYLEVEL, 7}});
    EXPECT_EQ(view.energyLevel, 1) << "nothing while the local player is not in the room";
    EnterRoom();
    // Levels up to 3 fall in band 0, 4 begins band 1, and 7 and 10 are in band 2. Exactly one of
    // the three icons is active each time, and level 10 fills the image to 0.88.
    struct Case {
        int level, band;
    } cases[] = {{3, 0}, {4, 1}, {7, 2}, {10, 2}};
    for (const auto& c : cases) {
        Push({{kMyIndex, ZelkUserAttribute::ENERGYLEVEL, c.level}});
        EXPECT_EQ(view.latestRadiationIndex, c.band) << c.level;
        for (int b = 0; b < 3; ++b) EXPECT_EQ(view.radiationIconImages[b]->gameObject().ActiveSelf(), b == c.band) << c.level;
        EXPECT_NEAR(view.radiationLevelImage->fillAmount(), c.level / 10.0f * 0.76f + 0.12f, 1e-4);
    }
    // Another player's money follows in the same list and must not replace 98,765.
    Push({{kMyIndex, ZelkUserAttribute::MONEY, 98765}, {kMyIndex + 1, ZelkUserAttribute::MONEY, 5}});
    EXPECT_EQ(view.moneyText->text(), "98,765");
    // Money also arrives through the session's own event, which needs no player index.
    SessionManager::Instance()->OnUpdateMoney.Raise(42);
    EXPECT_EQ(view.moneyText->text(), "42");
}

TEST_F(StatusWidgetsTest, MenuBadgesFollowStatPointsAndUnreadChats) {
    using Zelk::Network::Data::ZelkUserStat;
    login_->level = 1;
    // Six stats at 4 use 24 points and leave 6 at level 1. Raising STR from 4 to 10 spends exactly
    // those 6.
    for (auto s : {ZelkUserStat::INT, ZelkUserStat::STR, ZelkUserStat::CON, ZelkUserStat::AGI, ZelkUserStat::DEX, ZelkUserStat::VIT}) {
        login_->baseStatMap.insert_or_assign(s, 4);
    }
    auto& character = Make<Menu_Character>(Menu_Character::kTemplatePath);
    EXPECT_TRUE(character.newNoticeObject->ActiveSelf()) << "6 points left";
    login_->baseStatMap.insert_or_assign(ZelkUserStat::STR, 10);
    // The push is empty on purpose: the menu has to recount from the login record, not from the
    // entries of the push.
    SessionManager::Instance()->OnUpdateBaseStat.Raise({});
    EXPECT_FALSE(character.newNoticeObject->ActiveSelf());

    auto& social = Make<Menu_Social>(Menu_Social::kTemplatePath);
    EXPECT_FALSE(social.newNoticeObject->ActiveSelf()) << "no friend list yet";
    // Two friends, with unread chats on the second alone, so looking at just the first would miss
    // them. The same vector is edited and sent again to clear the badge.
    auto friends = std::make_shared<std::vector<Quorlo::Network::Data::FriendData>>(2);
    (*friends)[1].newChat = 2;
    Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::FriendData>>::GetInstance()->Notify(10014, friends);
    EXPECT_TRUE(social.newNoticeObject->ActiveSelf());
    (*friends)[1].newChat = 0;
    Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::FriendData>>::GetInstance()->Notify(10014, friends);
    EXPECT_FALSE(social.newNoticeObject->ActiveSelf());
    // A chat message lights the badge by itself, even though the latest friend list had nothing
    // unread.
    Quorlo::Common::DataNotificationManager<Rpg::Network::Data::FriendChatMQData>::GetInstance()->Notify(
        15, std::make_shared<Rpg::Network::Data::FriendChatMQData>());
    EXPECT_TRUE(social.newNoticeObject->ActiveSelf());
}

TEST_F(StatusWidgetsTest, LevelUpBannerShowsTheLevelAndRestartsFromItsBeginning) {
    auto* root = engine::Resources::Instantiate(LevelUpUI::kTemplatePath, &canvas_->gameObject());
    auto& banner = *root->GetComponent<LevelUpUI>();
    Frames(1);
    banner.LevelUp(5);
    EXPECT_EQ(banner.levelText->text(), "5");
    EXPECT_EQ(banner.animator->CurrentStateName(), LevelUpUI::kState);
    Frames(30);
    // Makes sure the animation has really moved on; otherwise the zero expected after the second
    // LevelUp would prove nothing. No frame runs between that call and the check, so the time is
    // exactly 0.
    EXPECT_GT(banner.animator->NormalizedTime(), 0.1f);
    banner.LevelUp(6);
    EXPECT_EQ(banner.levelText->text(), "6");
    EXPECT_FLOAT_EQ(banner.animator->NormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace screenstest
