// A player's plate: its layout, the party badge as the party model changes, and the local
// player's ammunition as cells or a bar.
#include <memory>
#include <string>

#include "login/session/SessionManager.hpp"
#include "play/PlayTestSupport.hpp"
#include "play/RoomTestSupport.hpp"
#include "play/ui/PlateTemplates.hpp"
#include "screens/hud/UserHud.hpp"
#include "screens/hud/UserHudTemplate.hpp"
#include "screens/party/PartyManager.hpp"

namespace {

using namespace playtest;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Scene::Play::UI::UserStateHud;
using Zelk::Screens::Hud::UserHud;
using Zelk::Screens::Party::PartyManager;
using Zelk::Screens::Party::PartyTag;

constexpr int kMe = 1001;  // User(1, ...)'s id

// Runs a plate against the real session and party model on a test map. The session object is
// shared beyond this class, so the login found in it is kept and put back afterwards.
class UserHudTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Zelk::Scene::Play::UI::RegisterPlateTemplates();
        session = ::SessionManager::Instance();
        // Has to be read before SetSession replaces it.
        before = session->Session();
        auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        login->id = kMe;
        // No party at the start, so a tag can appear only through a later push.
        login->joinnedPartyId = -1;
        // The equipped weapon with 5 of 12 rounds. Plates read it for their first ammunition
        // display, and later pushes must carry the same itemId, 77, to count.
        ZelkItemData gun;
        gun.itemId = 77;
        gun.mp = 5;
        gun.maxMp = 12;
        login->itemEquipments.insert(30000, gun);
        session->SetSession(login);
        party = &engine::GameObject::Create("Party").AddComponent<PartyManager>();
        // Swallows the party model's toasts, as these tests have nothing to show them on.
        party->toastSink = [](const std::string&, const std::vector<engine::LocalizationParameter>&) {};
        // The local player's map is 5, the number that party members' currentMapId is compared
        // with.
        map->currentMapData = Room(5, 1);
    }
    void TearDown() override {
        // The earlier login goes back before the base class takes down the scene.
        session->SetSession(before);
        SceneFixture::TearDown();
    }

    // Builds one layout's state by hand: HP image and text, the ammunition bar, and the list whose
    // cells are made from a prefab path. That path resolves because SetUp registered the plate
    // templates.
    UserStateHud& State(engine::GameObject& layout) {
        auto& state = layout.AddComponent<UserStateHud>();
        state.hpImage = &engine::GameObject::Create("Hp", &layout).AddComponent<engine::Image>();
        state.hpText = &engine::GameObject::Create("HpText", &layout).AddComponent<engine::Text>();
        auto& bar = engine::GameObject::Create("AmmoBar", &layout);
        state.ammoImageObj = &bar;
        state.ammoImage = &bar.AddComponent<engine::Image>();
        auto& list = engine::GameObject::Create("AmmoList", &layout);
        state.ammoObjList = &list;
        auto& cells = engine::GameObject::Create("Cells", &list);
        state.cellContentParent = &cells.AddComponent<engine::RectTransform>();
        state.ammoCellPrefab = Zelk::Scene::Play::UI::kAmmoCellPath;
        layout.AddComponent<engine::RectTransform>().sizeDelta = {120, 20};
        return state;
    }

    // Assembles a plate with both layouts, the local player's and the other players', and wires
    // the party tag and party HP object. SetData later picks the layout. The tick comes after all
    // the wiring so that Start finds every reference set.
    UserHud& Plate() {
        auto& root = engine::GameObject::Create("UserHud");
        auto& hud = root.AddComponent<UserHud>();
        hud.nameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Text>();
        auto& tagObject = engine::GameObject::Create("Tag", &root);
        auto& tag = tagObject.AddComponent<PartyTag>();
        tag.numberText = &engine::GameObject::Create("N", &tagObject).AddComponent<engine::Text>();
        hud.partyTag = &tag;
        hud.hpObject = &engine::GameObject::Create("PartyHp", &root);
        hud.myObject = &engine::GameObject::Create("Mine", &root);
        hud.otherObject = &engine::GameObject::Create("Other", &root);
        hud.SetLayouts(&State(*hud.myObject), &State(*hud.otherObject));
        engine::Engine::Tick(0.016);  // Start
        return hud;
    }

    static std::shared_ptr<ZelkUserRoomMemberData> Record(int index, const std::string& name) {
        return std::make_shared<ZelkUserRoomMemberData>(User(index, name));
    }

    ::SessionManager* session = nullptr;
    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> before;
    PartyManager* party = nullptr;
};

TEST_F(UserHudTest, TheLocalPlayersLayoutShowsHpTextAndAmmunition) {
    // Record(1) has the id kMe, the same as the session's login, and that makes this plate the
    // local player's.
    auto& hud = Plate();
    auto record = Record(1, "<i>me</i>");
    record->hp = 120;
    record->maxHp = 200;
    hud.SetData(record);
    EXPECT_TRUE(hud.IsMine());
    EXPECT_TRUE(hud.myObject->ActiveSelf());
    EXPECT_FALSE(hud.otherObject->ActiveSelf());
    // The name holds markup, so it must be escaped and appear as typed instead of turning italic.
    EXPECT_EQ(hud.nameText->text(), engine::Text::Escape("<i>me</i>"));
    EXPECT_EQ(hud.userStateHud->HpText()->text(), "120");
    // 120 of 200 HP is a fill of 0.6.
    EXPECT_FLOAT_EQ(hud.userStateHud->HpImage()->fillAmount(), 0.6f);
    auto& state = *hud.userStateHud;
    EXPECT_TRUE(state.AmmoObjList()->ActiveSelf());
    EXPECT_FALSE(state.AmmoImageObj()->ActiveSelf());
    EXPECT_EQ(state.cellContentParent->gameObject().ChildCount(), 12u) << "maxMp 12 shows cells";

    struct Case {
        int mp, maxMp;
        bool cells, bar;
    };
    // The limit lies between 12 and 13: a magazine of up to 12 is drawn as cells and 13 switches
    // to the bar. A maximum of 0 shows neither. The last case returns to cells, which the check
    // after the loop relies on.
    for (const Case& c : {Case{13, 13, false, true}, Case{-1, 0, false, false}, Case{3, 10, true, false}}) {
        ZelkItemData item;
        item.itemId = 77;
        item.mp = c.mp;
        item.maxMp = c.maxMp;
        session->OnUpdateMp.Raise(item);
        EXPECT_EQ(state.AmmoObjList()->ActiveSelf(), c.cells) << c.maxMp;
        EXPECT_EQ(state.AmmoImageObj()->ActiveSelf(), c.bar) << c.maxMp;
    }
    // A maximum of 50 would switch to the bar if the itemId were ignored, so the cells staying
    // visible shows that the push was dropped.
    ZelkItemData other;
    other.itemId = 99;
    other.mp = 50;
    other.maxMp = 50;
    session->OnUpdateMp.Raise(other);
    EXPECT_TRUE(state.AmmoObjList()->ActiveSelf()) << "another item's ammunition changes nothing";
}

TEST_F(UserHudTest, ThePartyTagFollowsTheModelAndWaitsForTheRoomOnAnotherMap) {
    auto& hud = Plate();
    hud.SetData(Record(2, "Bob"));  // id 1002
    EXPECT_FALSE(hud.IsMine());
    EXPECT_FALSE(hud.partyTag->gameObject().ActiveSelf());

    auto info = std::make_shared<Rpg::Network::Data::PartyData>();
    info->partyId = 5;
    Rpg::Network::Data::PartyMemberData me, bob;
    me.userId = kMe;
    me.currentMapId = 5;
    bob.userId = 1002;
    bob.currentMapId = 8;  // another map
    info->memberList = {me, bob};
    // The party push alone is not enough, because Bob is listed on map 8 while the local player is
    // on map 5.
    Push(101310, info);
    EXPECT_FALSE(hud.partyTag->gameObject().ActiveSelf()) << "a member on another map gets no tag yet";

    Push(10001, Room(5, 1));
    // Bob's party entry still says map 8. His entering the room is what brings up the tag and the
    // party HP.
    Push(10006, Record(2, "Bob"));
    EXPECT_TRUE(hud.partyTag->gameObject().ActiveSelf()) << "its character entered the room";
    EXPECT_EQ(hud.partyTag->numberText->text(), "2");
    EXPECT_TRUE(hud.hpObject->ActiveSelf());

    auto left = std::make_shared<Rpg::Network::Data::PartyMemberIdData>();
    left->userId = 1002;
    // The model drops the member by user id, and the plate must hide both the tag and the HP
    // object at once, without a frame in between.
    Push(100054, left);
    EXPECT_FALSE(hud.partyTag->gameObject().ActiveSelf());
    EXPECT_FALSE(hud.hpObject->ActiveSelf());
}

TEST_F(UserHudTest, APlateOutlivingThePartyModelEndsCleanly) {
    auto& hud = Plate();
    hud.SetData(Record(1, "me"));
    // The order matters: the model goes first, and the tick lets its destruction finish, so the
    // plate must then shut down without a model to unsubscribe from.
    engine::Destroy(party->gameObject());
    engine::Engine::Tick(0.016);
    engine::Destroy(hud.gameObject());
    engine::Engine::Tick(0.016);
    ZelkItemData item;
    item.itemId = 77;
    // Raised after the plate is gone. A handler still subscribed would run on a destroyed object,
    // so reaching SUCCEED is the whole check.
    session->OnUpdateMp.Raise(item);
    session->OnUpdateWeaponIndex.Raise(0);
    SUCCEED();
}

// Covers the registered prefab, where the other tests use the hand-built Plate. The 12 cells come
// from the equipped weapon's maxMp and show that the template wired its ammunition list too.
TEST_F(UserHudTest, TheTemplateMakesAWholePlate) {
    Zelk::Screens::Hud::RegisterUserHudTemplate();
    engine::GameObject* object = engine::Resources::Instantiate(UserHud::kPrefabPath);
    ASSERT_NE(object, nullptr);
    engine::Engine::Tick(0.016);
    auto* hud = object->GetComponent<UserHud>();
    hud->SetData(Record(1, "me"));
    EXPECT_EQ(hud->nameText->text(), "me");
    EXPECT_EQ(hud->userStateHud->cellContentParent->gameObject().ChildCount(), 12u);
    EXPECT_NE(hud->AnimatedRoot(), nullptr);
}

}  // namespace
