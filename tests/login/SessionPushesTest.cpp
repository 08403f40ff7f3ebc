// The session's pushes applied to a session record from a fixture: what each changes, the
// events it raises and their order, and the pushes it skips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "app/SceneController.hpp"
#include "app/play/PlaySceneServices.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/LoginTestSupport.hpp"

using Zelk::Common::Manager::DataManager;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Network::Data::ZelkUserAttribute;
using Zelk::Network::Data::ZelkUserStat;
namespace Data = Quorlo::Network::Data;
namespace RpgData = Rpg::Network::Data;

namespace {

constexpr int kPotionType = 501;  // consumable, category 0
constexpr int kSwordType = 601;   // equipment, category 1

// The room registry, the local player's member and the play HUD as the session sees them.
class FakePlayScene : public Zelk::Scene::Play::IWorldPlayerSync,
                      public Zelk::Scene::Play::IPlaySceneHud,
                      public Zelk::Scene::Play::IUserMember {
public:
    // An unset index means no room has been entered, so no game index counts as the player's own.
    bool IsMyIndex(int gameIndex) const override { return myIndex && *myIndex == gameIndex; }
    // The member is absent until memberIndex is set. That also guards GameIndex, which reads the
    // optional without checking it.
    IUserMember* MyMemberController() override { return memberIndex ? this : nullptr; }
    int GameIndex() const override { return *memberIndex; }
    engine::Vector2 WorldPosition() const override { return {}; }
    bool InstantiateFX(CharacterFXPath path) override {
        effects.push_back(path);
        return true;
    }
    void DiscoveredMap(int mapId) override { discovered.push_back(mapId); }

    std::optional<int> myIndex;
    std::optional<int> memberIndex;
    std::vector<CharacterFXPath> effects;
    std::vector<int> discovered;
};

// The parameters are all integers, so the compiler does not notice swapped arguments: the order is
// item, slot, type, amount.
ZelkItemData Item(int64_t itemId, int slotId, int typeId, int amount) {
    ZelkItemData item;
    item.itemId = itemId;
    item.slotId = slotId;
    item.itemTypeId = typeId;
    item.amount = amount;
    return item;
}

template <class T>
void Push(int code, std::shared_ptr<T> record) {
    // Each record type has its own notification manager, so T must be exactly the type the session
    // observes, a vector of records for the list pushes. Notify goes straight to the observers
    // without a socket, and the tests check the results without ticking.
    Quorlo::Common::DataNotificationManager<T>::GetInstance()->Notify(code, record);
}

template <class T>
std::shared_ptr<std::vector<T>> List(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

std::shared_ptr<Data::IntResponseData> Int(int value) {
    auto record = std::make_shared<Data::IntResponseData>();
    record->value = value;
    return record;
}

std::shared_ptr<std::vector<Data::Int64ResponseData>> Longs(std::vector<int64_t> values) {
    auto list = std::make_shared<std::vector<Data::Int64ResponseData>>();
    for (auto value : values) list->emplace_back().value = value;
    return list;
}

class SessionPushes : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        auto potion = std::make_shared<Zelk::Network::MetaData::ItemType>();
        potion->id = kPotionType;
        potion->itemCategory = 0;
        potion->consumable = true;
        auto sword = std::make_shared<Zelk::Network::MetaData::ItemType>();
        sword->id = kSwordType;
        sword->itemCategory = 1;
        // The session looks up an item's category and whether it is consumable in these types, so
        // an item whose type is not listed here cannot be placed.
        loader_->itemTypes = {{potion, sword}};

        record_ = std::make_shared<ZelkLoginData>();
        record_->id = 42;
        record_->money = 100;
        record_->cash = 5;
        record_->accExp = 1200;
        // Both categories must exist beforehand, because a push does not create a missing one: its
        // items are skipped.
        record_->inventory.insert_or_assign(0, RpgData::ItemCategoryInventoryData{});
        record_->inventory.insert_or_assign(1, RpgData::ItemCategoryInventoryData{});
        session_ = SessionManager::Instance();
        session_->SetSession(record_);
        // The providers are functions asked when needed, so a test can change play_ or hudShown_
        // midway and the next push sees it.
        Zelk::Scene::Play::PlaySceneServices::SetRoomProvider([this] { return &play_; });
        Zelk::Scene::Play::PlaySceneServices::SetHudProvider([this]() -> Zelk::Scene::Play::IPlaySceneHud* {
            return hudShown_ ? &play_ : nullptr;
        });
        // Subscribing comes last, so whatever SetSession raises stays out of events_.
        Record();
    }
    void TearDown() override {
        // The providers capture this fixture and hand out its play_, so they are removed before
        // the fixture goes away.
        Zelk::Scene::Play::PlaySceneServices::ResetForTests();
        LoginFixture::TearDown();
    }
    // Every session event, in the order raised, with the record's state at that moment.
    void Record() {
        auto& s = *session_;
        s.OnUpdateItems.Subscribe([this](const auto& items) { events_.push_back("Items:" + std::to_string(items.size())); });
        s.OnLevelUp.Subscribe([this](const auto& data) { events_.push_back("LevelUp:" + std::to_string(data.gameIndex)); });
        s.OnUpdateExp.Subscribe([this](int v) { events_.push_back("Exp:" + std::to_string(v)); });
        s.OnGainUpdateExp.Subscribe([this](int v) {
            // The stored total is recorded next to the gain to show whether the event came before
            // or after the store. For example, "Gain:300@1200" means the record still held 1200.
            events_.push_back("Gain:" + std::to_string(v) + "@" + std::to_string(record_->accExp));
        });
        s.OnUpdateMoney.Subscribe([this](int v) { events_.push_back("Money:" + std::to_string(v)); });
        s.OnUpdateCash.Subscribe([this](int v) { events_.push_back("Cash:" + std::to_string(v)); });
        s.OnUpdateWeaponIndex.Subscribe([this](int v) { events_.push_back("Weapon:" + std::to_string(v)); });
        s.OnUpdateSkill.Subscribe([this](const auto& list) { events_.push_back("Skills:" + std::to_string(list.size())); });
        s.OnUpdateQuestVar.Subscribe([this](const auto& var) { events_.push_back("QuestVar:" + std::to_string(var.value)); });
        s.OnUpdateBaseStat.Subscribe([this](const auto& list) { events_.push_back("Base:" + std::to_string(list.size())); });
        s.OnUpdateCurrentStat.Subscribe([this](const auto& map) { events_.push_back("Current:" + std::to_string(map.size())); });
        s.OnUpdateMp.Subscribe([this](const auto& item) { events_.push_back("Mp:" + std::to_string(item.mp)); });
    }
    // The category must exist: the result of find is dereferenced unchecked.
    RpgData::ItemCategoryInventoryData& Category(int category) { return record_->inventory.find(category)->second; }

    std::shared_ptr<ZelkLoginData> record_;
    SessionManager* session_ = nullptr;
    FakePlayScene play_;
    bool hudShown_ = true;
    std::vector<std::string> events_;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(SessionPushes, ANewItemMarksItselfAndItsCategoryAndAConsumableTakesAQuickSlot) {
    Push(100013, List<ZelkItemData>({Item(9001, 3, kPotionType, 2), Item(9002, 7, kSwordType, 1)}));
    // One event covers the whole list and carries its length, however many items changed.
    EXPECT_EQ(events_, Strings{"Items:2"});
    EXPECT_TRUE(Category(0).isNew);
    EXPECT_TRUE(Category(0).items.find(3)->second.isNew);
    EXPECT_TRUE(Category(1).isNew);
    const auto& quick = DataManager::Instance()->QuickSlotDatas();
    ASSERT_EQ(quick.size(), 1u);
    // Only the potion gets a quick slot; the sword is new as well but not consumable.
    EXPECT_EQ(quick.begin()->second, 9001);
    // A consumable whose slot already existed does not take another slot.
    DataManager::Instance()->SetQuickSlotData(0, -1);
    // Storing -1 has emptied the quick slot. The potion grows from 2 to 4 in an inventory slot it
    // already holds, so it is not assigned again.
    Push(100013, List<ZelkItemData>({Item(9001, 3, kPotionType, 4)}));
    EXPECT_TRUE(DataManager::Instance()->QuickSlotDatas().empty());
}

TEST_F(SessionPushes, AGrowingSlotIsMarkedNewAndAnUnchangedOneIsStoredUnmarked) {
    // Slot 3 is filled directly, without a push, so the next push is a growth from 3 to 5 and not
    // a new item.
    Category(0).items.insert_or_assign(3, Item(9001, 3, kPotionType, 3));
    Push(100013, List<ZelkItemData>({Item(9001, 3, kPotionType, 5)}));
    EXPECT_TRUE(Category(0).isNew);
    EXPECT_TRUE(Category(0).items.find(3)->second.isNew);
    // Going from 5 to 5 stores the pushed item over the old one without a mark. The category keeps
    // its mark, as an unchanged item does not clear it.
    Push(100013, List<ZelkItemData>({Item(9001, 3, kPotionType, 5)}));
    EXPECT_FALSE(Category(0).items.find(3)->second.isNew);
    EXPECT_TRUE(Category(0).isNew);
    EXPECT_EQ(Category(0).items.find(3)->second.amount, 5);
    EXPECT_TRUE(DataManager::Instance()->QuickSlotDatas().empty());
}

TEST_F(SessionPushes, RemovingTheLastNewItemClearsTheCategoryMarkButNotWhileAnotherIsNew) {
    Push(100013, List<ZelkItemData>({Item(1, 1, kSwordType, 1), Item(2, 2, kSwordType, 1)}));
    // An amount of 0 removes the slot. Item 2 is still marked new, so the category mark has to
    // stay until that item goes too.
    Push(100013, List<ZelkItemData>({Item(1, 1, kSwordType, 0)}));
    EXPECT_FALSE(Category(1).items.contains(1));
    EXPECT_TRUE(Category(1).isNew);
    Push(100013, List<ZelkItemData>({Item(2, 2, kSwordType, 0)}));
    EXPECT_TRUE(Category(1).items.empty());
    EXPECT_FALSE(Category(1).isNew);
    // An empty list still raises the event once.
    events_.clear();
    Push(100013, List<ZelkItemData>({}));
    EXPECT_EQ(events_, Strings{"Items:0"});
}

TEST_F(SessionPushes, AnItemWithoutItsTypeOrCategoryIsSkippedAndLogged) {
    // Without category 1 the sword has a known type but nowhere to go, while type 999 is not known
    // at all: two different reasons to skip.
    record_->inventory.erase(1);
    engine::LogCapture log;
    Push(100013, List<ZelkItemData>({Item(1, 1, 999, 1), Item(2, 2, kSwordType, 1), Item(3, 3, kPotionType, 1)}));
    EXPECT_TRUE(log.Contains("999"));
    // The potion comes last in the list, so finding it stored shows that a skipped item does not
    // stop the rest.
    EXPECT_EQ(Category(0).items.size(), 1u);
    // The event counts the pushed list, 3 items, not the single item that was stored.
    EXPECT_EQ(events_, Strings{"Items:3"});
}

TEST_F(SessionPushes, ExperienceRaisesTheGainBeforeStoringThenTheNewTotal) {
    Push(100042, Int(1500));
    // The push carries the total, so the gain is 1500 - 1200 = 300. It has to be worked out and
    // raised before the store, since afterwards the old total is gone.
    EXPECT_EQ(events_, (Strings{"Gain:300@1200", "Exp:1500"}));
    EXPECT_EQ(record_->accExp, 1500);
}

TEST_F(SessionPushes, MoneyCashAndAFinishedQuest) {
    // Quest 7 is listed twice on purpose: finishing it removes only the first entry and leaves 8
    // and 7.
    record_->startedQuestIds = {7, 8, 7};
    record_->startedQuestDetailDatas.insert_or_assign(7, std::make_shared<RpgData::QuestDetailData>());
    DataManager::Instance()->AddQuestBookmarkData(7);
    Push(100040, Int(250));
    Push(100041, Int(60));
    Push(101102, Int(7));
    // Finishing a quest raises none of the recorded events, although it also drops the quest's
    // details and its bookmark.
    EXPECT_EQ(events_, (Strings{"Money:250", "Cash:60"}));
    EXPECT_EQ(record_->money, 250);
    EXPECT_EQ(record_->cash, 60);
    EXPECT_EQ(record_->startedQuestIds, (std::vector<int32_t>{8, 7}));
    EXPECT_FALSE(record_->startedQuestDetailDatas.contains(7));
    EXPECT_TRUE(DataManager::Instance()->QuestBookmarkDatas().empty());
}

TEST_F(SessionPushes, OnlyTheLocalPlayersLevelUpCounts) {
    auto levelUp = std::make_shared<RpgData::LevelUpData>();
    levelUp->gameIndex = 4;
    levelUp->expGuageData = std::make_shared<RpgData::ExpGuageData>();
    levelUp->expGuageData->level = 9;
    levelUp->expGuageData->startAccExp = 1000;
    levelUp->expGuageData->accExp = 1300;
    levelUp->expGuageData->goalAccExp = 2000;
    Push(100039, levelUp);  // no local member yet
    // A member now exists but its index 5 differs from the 4 in the push, a different path from
    // having no member at all.
    play_.memberIndex = 5;
    Push(100039, levelUp);  // another player's
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(play_.effects.empty());

    play_.memberIndex = 4;
    Push(100039, levelUp);
    // The level-up comes first, then the new total. Unlike an experience push, it raises no gain
    // event.
    EXPECT_EQ(events_, (Strings{"LevelUp:4", "Exp:1300"}));
    ASSERT_EQ(play_.effects.size(), 1u);
    EXPECT_EQ(play_.effects[0], CharacterFXPath::FX_PRF_C_LevelUp);
    EXPECT_EQ(record_->level, 9);
    EXPECT_EQ(record_->startAccExp, 1000);
    EXPECT_EQ(record_->goalAccExp, 2000);

    // A level-up without its gauge is skipped and logged.
    events_.clear();
    engine::LogCapture log;
    levelUp->expGuageData = nullptr;
    // The index still matches the local member, so the missing gauge is what stops this push. It
    // has to be noticed before the level-up event is raised.
    Push(100039, levelUp);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(log.Contains("100039"));
}

TEST_F(SessionPushes, SkillsAreReplacedAndAnEquippedItemsMpChanges) {
    record_->usableSkillList = {1, 2, 3};
    // The list is replaced, not merged: 1, 2 and 3 are gone afterwards.
    Push(100044, Longs({11, 12}));
    EXPECT_EQ(record_->usableSkillList, (std::vector<int32_t>{11, 12}));
    record_->itemEquipments.insert_or_assign(30000, Item(777, 0, kSwordType, 1));
    // The pair is an item id and its new mp. The equipped item is found by its id, 777, and not by
    // its key 30000 in the equipment map.
    Push(301001, Longs({778, 40}));  // not equipped
    Push(301001, Longs({777}));      // too short
    Push(301001, Longs({777, 40}));
    EXPECT_EQ(events_, (Strings{"Skills:2", "Mp:40"}));
    EXPECT_EQ(record_->itemEquipments.find(30000)->second.mp, 40);
}

TEST_F(SessionPushes, AStartedQuestIsBookmarkedWhileFewerThanTwoAreAndItsVariablesFollow) {
    auto* store = DataManager::Instance();
    for (int quest : {1, 2, 3}) {
        auto detail = std::make_shared<RpgData::QuestDetailData>();
        detail->questId = quest;
        Push(101101, detail);
    }
    EXPECT_EQ(record_->startedQuestIds, (std::vector<int32_t>{1, 2, 3}));
    // The bookmarks number 0 and 1 when quests 1 and 2 start, so both are added. At quest 3 there
    // are already 2, so it is started without a bookmark.
    EXPECT_EQ(store->QuestBookmarkDatas(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(events_.empty());

    auto var = std::make_shared<RpgData::QuestVarData>();
    var->questId = 2;
    var->varId = 5;
    var->value = 9;
    Push(100036, var);
    // The value lands in the detail stored when quest 2 started, so a variable push has an effect
    // only after the push that starts its quest.
    EXPECT_EQ(record_->startedQuestDetailDatas.find(2)->second->vars.find(5)->second, 9);
    var->questId = 99;  // not started: ignored
    Push(100036, var);
    EXPECT_EQ(events_, Strings{"QuestVar:9"});
}

TEST_F(SessionPushes, AttributesSetMoneyForAnyoneAndTheWeaponOnlyForTheLocalPlayer) {
    // Index 4 is the local player, and the entries for index 9 belong to someone else.
    play_.myIndex = 4;
    auto list = List<RpgData::UpdateAttributeData>({});
    auto add = [&](int index, ZelkUserAttribute code, int value) {
        auto& entry = list->emplace_back();
        entry.gameIndex = index;
        entry.attributeCode = code;
        entry.attributeValue = value;
    };
    add(9, ZelkUserAttribute::EQUIP_WEAPON_INDEX, 2);
    add(9, ZelkUserAttribute::MONEY, 300);
    add(4, ZelkUserAttribute::EQUIP_WEAPON_INDEX, 1);
    add(4, ZelkUserAttribute::HP, 1);
    Push(100004, list);
    // The events follow the list's order. The weapon of index 9 is passed over, its money is still
    // taken, and HP raises none of the recorded events.
    EXPECT_EQ(events_, (Strings{"Money:300", "Weapon:1"}));
    EXPECT_EQ(record_->equipWeaponIndex, 1);
    EXPECT_EQ(record_->money, 300);
}

TEST_F(SessionPushes, OwnEquipmentReplacesTheEquippedItemsAndRaisesTheWeaponIndexEvenUnchanged) {
    auto member = std::make_shared<Zelk::Network::Data::ZelkUserRoomMemberData>();
    member->gameIndex = 4;
    member->equipWeaponIndex = 0;
    member->itemEquipments.insert_or_assign(30001, Item(55, 0, kSwordType, 1));
    // With no index of its own yet, the session cannot tell that the member is the local player,
    // so the push changes nothing.
    Push(100006, member);  // before any room entry
    EXPECT_TRUE(events_.empty());
    play_.myIndex = 4;
    Push(100006, member);
    // The event is raised even for index 0, so listeners can refresh after an equipment change
    // that leaves the weapon in hand the same.
    EXPECT_EQ(events_, Strings{"Weapon:0"});
    ASSERT_EQ(record_->itemEquipments.size(), 1u);
    // The key 30001 comes from the pushed map and is kept, so the item can be looked up by it
    // later.
    EXPECT_EQ(record_->itemEquipments.find(30001)->second.itemId, 55);
}

TEST_F(SessionPushes, StatsAreStoredEntryByEntry) {
    // This entry is there to tell merging from replacing: the push carries one stat, and the
    // current map must then hold two.
    record_->currentStatMap.insert_or_assign(ZelkUserStat{}, 1);
    auto stats = List<Zelk::UpdateStatData>({});
    stats->emplace_back().stat = static_cast<ZelkUserStat>(3);
    stats->back().attributeValue = 30;
    Push(100060, stats);
    Push(100063, stats);
    // The current-stat event passes the whole merged map, so it counts the seeded entry as well as
    // the pushed one.
    EXPECT_EQ(events_, (Strings{"Base:1", "Current:2"}));
    EXPECT_EQ(record_->baseStatMap.find(static_cast<ZelkUserStat>(3))->second, 30);
    EXPECT_EQ(record_->currentStatMap.find(static_cast<ZelkUserStat>(3))->second, 30);
}

TEST_F(SessionPushes, AWorldMapNodeIsStoredByIdAndGridAndShownOnTheBanner) {
    auto node = std::make_shared<Zelk::Network::Data::WorldmapData>();
    node->mapId = 12;
    node->rowIndex = 2;
    node->colIndex = 3;
    Push(300906, node);
    // The second node has the same id and cell but is a separate object, so it should take the
    // first one's place in both lookups.
    auto again = std::make_shared<Zelk::Network::Data::WorldmapData>(*node);
    again->mapName = "Second";
    Push(300906, again);
    // The banner is told on each push, also for a map that was already known.
    EXPECT_EQ(play_.discovered, (std::vector<int>{12, 12}));
    ASSERT_EQ(session_->WorldMapDatas().size(), 1u);
    EXPECT_EQ(session_->WorldMapDatas().find(12)->second->mapName, "Second");
    ASSERT_EQ(session_->WorldMapDatasColRow.size(), 1u);
    // The key is row, then column. Comparing pointers shows that the pushed object itself is held,
    // not a copy of it.
    EXPECT_EQ(session_->WorldMapDatasColRow.at(engine::Vector2(2, 3)), again);
    // Without a play HUD the node is only stored.
    hudShown_ = false;
    // The session no longer holds node, since the second push replaced it, so changing its id does
    // not disturb a stored entry. With a new id it counts as a second map.
    node->mapId = 13;
    Push(300906, node);
    EXPECT_EQ(play_.discovered.size(), 2u);
    EXPECT_EQ(session_->WorldMapDatas().size(), 2u);
}

TEST_F(SessionPushes, TheFriendListIsReplacedAndAnsweredByIsFriend) {
    EXPECT_FALSE(session_->IsFriend(8));
    auto friends = List<Data::FriendData>({});
    friends->emplace_back().id = 8;
    Push(10014, friends);
    EXPECT_TRUE(session_->IsFriend(8));
    EXPECT_FALSE(session_->IsFriend(9));
    // An empty list is a valid list with nobody in it: it clears the friends instead of being
    // ignored.
    Push(10014, List<Data::FriendData>({}));
    EXPECT_FALSE(session_->IsFriend(8));
}

TEST_F(SessionPushes, TheOwnAccountsDeletionSignsOutAndLoadsTheSplashScene) {
    auto& settings = engine::SettingsStore::Instance();
    settings.SetInt("SocialType", 2);
    auto deletion = std::make_shared<Data::UserDeletionData>();
    deletion->userData = std::make_shared<Data::SimpleUserData>();
    deletion->userData->id = 43;  // another user
    using Zelk::Common::Controller::SceneController;
    Push(105, deletion);
    EXPECT_TRUE(settings.HasKey("SocialType"));
    // Scene data is still unset, so the deletion of another account has not started a scene
    // change.
    EXPECT_EQ(SceneController::Instance()->SceneData(), nullptr);
    // Now the id equals that of the session's record, the condition for acting on the deletion.
    deletion->userData->id = 42;
    Push(105, deletion);
    EXPECT_FALSE(settings.HasKey("SocialType"));
    ASSERT_NE(SceneController::Instance()->SceneData(), nullptr);
    EXPECT_EQ(SceneController::Instance()->SceneData()->SceneType, Zelk::Common::Data::Enums::SceneType::Splash);
    // The session record stays in place here; the sign-out shows in the removed setting and the
    // requested scene.
    EXPECT_EQ(session_->Session(), record_);
}

TEST_F(SessionPushes, APushWithoutItsRecordOrWithoutASessionIsSkipped) {
    engine::LogCapture log;
    // The type is spelled out because it cannot be deduced from nullptr, and it decides which
    // manager gets the push.
    Push<Data::IntResponseData>(100040, nullptr);
    EXPECT_TRUE(log.Contains("100040"));
    Push<std::vector<ZelkItemData>>(100013, nullptr);
    EXPECT_TRUE(log.Contains("100013"));
    // From here the pushes carry valid records but there is no session to apply them to. They must
    // be dropped without an event.
    session_->SetSession(nullptr);
    Push(100040, Int(1));
    Push(100013, List<ZelkItemData>({Item(1, 1, kSwordType, 1)}));
    EXPECT_TRUE(events_.empty());
    // The record is no longer the session's, and its 100 shows that neither the empty push nor the
    // late one reached it.
    EXPECT_EQ(record_->money, 100);
}

TEST_F(SessionPushes, TheSessionIsUpdatedBeforeALaterObserverOfTheSameCode) {
    struct Screen : Quorlo::Common::IDataObserver<Data::IntResponseData> {
        void OnMessageReceived(int, std::shared_ptr<Data::IntResponseData>) override {
            // The screen reads the session while the notification is still running, so it sees the
            // new value only if the session was served first. The initial -1 would remain if the
            // observer were not called at all.
            seen = SessionManager::Instance()->Session()->money;
        }
        int seen = -1;
    } screen;
    // The session is already observing when the screen is added, so this relies on observers being
    // notified in the order they were added.
    Quorlo::Common::DataNotificationManager<Data::IntResponseData>::GetInstance()->AddObserver(100040, &screen);
    Push(100040, Int(999));
    EXPECT_EQ(screen.seen, 999);
}

TEST_F(SessionPushes, UpdateCashSetsTheCashAndRaisesItsEvent) {
    session_->UpdateCash(77);
    EXPECT_EQ(record_->cash, 77);
    EXPECT_EQ(events_, Strings{"Cash:77"});
}

TEST_F(SessionPushes, GetInventoryItemSearchesOnlyTheTypesCategory) {
    Category(0).items.insert_or_assign(3, Item(9001, 3, kPotionType, 2));
    Category(1).items.insert_or_assign(4, Item(9002, 4, kPotionType, 2));  // misplaced: not searched
    // The type leads to its category, 0, and only that category is searched, so the potion placed
    // in category 1 is not a candidate.
    auto* found = session_->GetInventoryItem(kPotionType);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->itemId, 9001);
    // Category 1 does hold an item, but of the potion type, so the type is compared as well.
    EXPECT_EQ(session_->GetInventoryItem(kSwordType), nullptr);
    // A type that is not listed has no category to search, and the answer is null, not an error.
    EXPECT_EQ(session_->GetInventoryItem(12345), nullptr);
}

TEST_F(SessionPushes, TheSkillQuickSlotsFollowTheSessionsEquipmentWeaponAndEquipAnswer) {
    auto* store = DataManager::Instance();
    store->LoadSkillQuickSlotData();
    // The second load is deliberate: it must not make the store react twice to one session event,
    // which would show below as an extra page.
    store->LoadSkillQuickSlotData();
    auto weapon = Item(100, 0, kSwordType, 1);
    weapon.skills.insert_or_assign(0, 11);
    auto secondWeapon = Item(101, 0, kSwordType, 1);
    secondWeapon.skills.insert_or_assign(0, 21);
    auto body = Item(200, 0, kSwordType, 1);
    body.skills.insert_or_assign(0, 31);
    // The weapons sit under 30000 and 30001 and the body item under 30003. A weapon's skill
    // belongs to that weapon's page, while the body item's skill is shared by both pages.
    record_->itemEquipments.insert_or_assign(30000, weapon);
    record_->itemEquipments.insert_or_assign(30001, secondWeapon);
    record_->itemEquipments.insert_or_assign(30003, body);

    std::vector<std::size_t> pages;
    store->OnUpdateSkillQuickSlot.Subscribe([&](const auto& page) { pages.push_back(page.size()); });
    store->SetSkillQuickSlotData(0, 200, 31);
    store->SetSkillQuickSlotData(1, 100, 11);
    // Page 1 holds the shared skill 31 of item 200 only; skill 11 belongs to the first weapon and
    // stays on page 0.
    EXPECT_EQ(store->SkillQuickSlotDatas().find(1)->second.size(), 1u);

    // The weapon in hand changes: the page of the new index is raised, once.
    play_.myIndex = 4;
    auto attributes = List<RpgData::UpdateAttributeData>({});
    attributes->emplace_back().gameIndex = 4;
    attributes->back().attributeCode = ZelkUserAttribute::EQUIP_WEAPON_INDEX;
    attributes->back().attributeValue = 1;
    Push(100004, attributes);
    // Sizes 1 and 2 come from the two assignments, which filled page 0. The last 1 is page 1,
    // raised by the change to weapon index 1; a doubled subscription would add another 1.
    EXPECT_EQ(pages, (std::vector<std::size_t>{1, 2, 1}));

    // A new weapon in the first slot: page 0 keeps only the shared skill.
    Push(100301, Longs({100, 30000}));
    EXPECT_EQ(store->SkillQuickSlotDatas().find(0)->second.size(), 1u);
    EXPECT_EQ(store->SkillQuickSlotDatas().find(0)->second.find(0)->second.itemId, 200);
    // The equip answer raises exactly one more page, the fourth.
    EXPECT_EQ(pages.size(), 4u);
}
