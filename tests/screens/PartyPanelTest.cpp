// The party panel: which buttons and cells each party shows, the cells' health from the
// linked character and attribute pushes, the delegate and kick bodies, and the invitation's
// search and answers against stand-in requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "login/session/SessionManager.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyPanelRequests.hpp"
#include "screens/party/PartyStateUI.hpp"

namespace {

using namespace Zelk::Screens::Party;
using Rpg::Network::Data::PartyData;
using Rpg::Network::Data::PartyMemberData;
using Zelk::Scene::Play::PlaySend;

constexpr int kSelf = 1;

// The slot has no default because these tests hand parties straight to the panel, and no manager
// numbers the members on the way.
PartyMemberData Member(int userId, const std::string& name, int slot) {
    PartyMemberData member;
    member.userId = userId;
    member.nickname = name;
    member.partyIndex = slot;
    return member;
}

// The id is fixed at 9, so the expected request bodies start with 9.
PartyPtr Party(int owner, std::vector<PartyMemberData> members) {
    auto party = std::make_shared<PartyData>();
    party->partyId = 9;
    party->ownerMemberId = owner;
    party->memberList = std::move(members);
    return party;
}

// A real PartyManager and a panel made from its template run together here. Tests feed parties in
// through Update and read back the visible objects, or the requests caught in sent_.
class PartyPanelTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        SignIn(kSelf);
        // The sink goes in before the manager exists, so a request made during its creation is
        // caught here instead of going to a socket.
        PlaySend::SetSinkForTests([this](const PlaySend::Sent& sent) { sent_.push_back(sent); });
        manager_ = &engine::GameObject::Create("PartyManager").AddComponent<PartyManager>();
        // Instantiate finds the panel by its template path, so the template must be registered
        // first.
        PartyStateUI::RegisterTemplate();
        auto* root = engine::Resources::Instantiate(PartyStateUI::kTemplatePath, ui.controller->ViewRoot());
        panel_ = root->GetComponent<PartyStateUI>();
        // One frame lets the new components start before a test touches them.
        Frames(1);
        sent_.clear();  // the party model's own information request
    }
    void TearDown() override {
        PlaySend::SetSinkForTests({});
        PartyPanelRequests::ResetForTests();
        SocialScreensFixture::TearDown();
        SessionManager::ResetForTests();
    }
    // The party is stored before the event is raised, so a handler that looks at the manager sees
    // the same party as the one it is given. Requests also read the stored one, so raising the
    // event alone would not be enough. Null stands for no party.
    void Update(PartyPtr party) {
        manager_->PartyData = party;
        manager_->OnUpdatePartyData.Invoke(party);
    }
    static bool Shown(engine::Button* button) { return button->gameObject().ActiveSelf(); }
    // The create and leave buttons are shown and hidden through their parent object, so the
    // button's own flag would not tell.
    static bool ParentShown(engine::Button* button) { return button->gameObject().Parent()->ActiveSelf(); }
    // Cells 0 to 2 are for the other members; the local player gets no cell, so Bob in slot 2 is
    // found in cell 0.
    PartyMemberCell& CellAt(int i) { return *panel_->partyMemberCells[i]; }

    std::vector<PlaySend::Sent> sent_;
    PartyManager* manager_ = nullptr;
    PartyStateUI* panel_ = nullptr;
};

TEST_F(PartyPanelTest, ShowsTheButtonsAndCellsOfEachParty) {
    struct Case {
        const char* name;
        PartyPtr party;
        // The number of members without the local player: a party of four fills three cells.
        int cells;
        bool settings, invite, del, create, leave, menu;
    };
    // Create needs no party, and leave needs somebody else to be the owner. An owner can delete
    // only while alone and can invite until four are in. The menu belongs to the owner, the
    // settings button to any member.
    const std::vector<Case> cases = {
        {"no party", nullptr, 0, false, false, false, true, false, false},
        {"owner alone", Party(kSelf, {Member(kSelf, "me", 1)}), 0, true, true, true, false, false, true},
        {"owner and one", Party(kSelf, {Member(kSelf, "me", 1), Member(5, "Bob", 2)}), 1, true, true, false, false, false, true},
        {"member", Party(5, {Member(5, "Bob", 1), Member(kSelf, "me", 2)}), 1, true, false, false, false, true, false},
        {"party of four", Party(kSelf, {Member(kSelf, "me", 1), Member(5, "Bob", 2), Member(6, "Carol", 3), Member(7, "Dave", 4)}),
         3, true, false, false, false, false, true},
    };
    // One panel goes through all the cases in turn, so each row also checks that what the previous
    // party showed is hidden again.
    for (const auto& c : cases) {
        Update(c.party);
        int filled = 0;
        for (int i = 0; i < 3; ++i) filled += CellAt(i).gameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(filled, c.cells) << c.name;
        EXPECT_EQ(panel_->memberRoot->ActiveSelf(), c.cells > 0) << c.name;
        EXPECT_EQ(Shown(panel_->partySettingBtn.Get()), c.settings) << c.name;
        EXPECT_EQ(Shown(panel_->invitePartyBtn.Get()), c.invite) << c.name;
        EXPECT_EQ(Shown(panel_->deletePartyBtn.Get()), c.del) << c.name;
        EXPECT_EQ(ParentShown(panel_->createPartyBtn.Get()), c.create) << c.name;
        EXPECT_EQ(ParentShown(panel_->leavePartyBtn.Get()), c.leave) << c.name;
        EXPECT_EQ(panel_->menuRoot->ActiveSelf(), c.menu) << c.name;
    }
}

TEST_F(PartyPanelTest, HandingOwnershipAwayClosesTheMenuShowsLeaveAndMarksTheNewOwner) {
    Update(Party(kSelf, {Member(kSelf, "me", 1), Member(5, "Bob", 2)}));
    // Opening the settings menu reveals the delegate buttons, which have to disappear again when
    // ownership is lost.
    panel_->partySettingBtn->onClick.Invoke();
    EXPECT_TRUE(CellAt(0).delegatePartyBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(CellAt(2).delegatePartyBtn->gameObject().ActiveSelf()) << "every cell, filled or not";
    // The local player is the owner at this point, so Bob's cell carries no owner mark.
    EXPECT_FALSE(CellAt(0).ownerObject->ActiveSelf());
    // The members are the same and only the owner changes, from 1 to 5, so what follows can only
    // come from the change of owner.
    Update(Party(5, {Member(kSelf, "me", 1), Member(5, "Bob", 2)}));
    EXPECT_FALSE(panel_->isSettingMenu);
    EXPECT_FALSE(CellAt(0).delegatePartyBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(ParentShown(panel_->leavePartyBtn.Get()));
    EXPECT_TRUE(CellAt(0).ownerObject->ActiveSelf());
    EXPECT_EQ(CellAt(0).playerNameText->text(), "Bob");
}

TEST_F(PartyPanelTest, RequestsCarryThePartyAndTheMemberAndNeedAStoredParty) {
    Update(nullptr);
    panel_->createPartyBtn->onClick.Invoke();
    panel_->leavePartyBtn->onClick.Invoke();
    // The cell is empty, so its method is called directly instead of through its button. Without a
    // party there is no id to send, and the call must do nothing.
    CellAt(0).Delegate();
    ASSERT_EQ(sent_.size(), 1u) << "without a stored party only the create request goes out";
    EXPECT_EQ(sent_[0].code, 101302);
    sent_.clear();
    Update(Party(kSelf, {Member(kSelf, "me", 1), Member(5, "Bob", 2)}));
    Frames(1);  // the cell, shown now, starts
    CellAt(0).delegatePartyBtn->onClick.Invoke();
    CellAt(0).expelPartyBtn->onClick.Invoke();
    // Invoke works whether or not the button is visible, so leaving can be tried here even though
    // the local player is the owner. Its body holds the party alone.
    panel_->leavePartyBtn->onClick.Invoke();
    ASSERT_EQ(sent_.size(), 3u);
    EXPECT_EQ(sent_[0].code, 101308);
    // The party id 9 comes first, then the member's user id 5, not the slot or the cell's index.
    // The kick below uses the same layout.
    EXPECT_EQ(sent_[0].ints, (std::vector<int32_t>{9, 5}));
    EXPECT_EQ(sent_[1].code, 101309);
    EXPECT_EQ(sent_[1].ints, (std::vector<int32_t>{9, 5}));
    EXPECT_EQ(sent_[2].code, 101306);
    EXPECT_EQ(sent_[2].ints, (std::vector<int32_t>{9}));
}

TEST(PartyMemberCellFillTest, IsClampedAndFullWithoutAMaximum) {
    EXPECT_FLOAT_EQ(PartyMemberCell::HpFill(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(PartyMemberCell::HpFill(300, 200), 1.0f);
    EXPECT_FLOAT_EQ(PartyMemberCell::HpFill(-5, 200), 0.0f);
    // A maximum of 0 gives a full bar instead of a division by zero. The cases above it show the
    // plain ratio, 50 / 200 = 0.25, and the clamping to 0 and 1.
    EXPECT_FLOAT_EQ(PartyMemberCell::HpFill(10, 0), 1.0f);
}

TEST_F(PartyPanelTest, TheCellFollowsItsMembersCharacterAndAttributePushes) {
    Update(Party(kSelf, {Member(kSelf, "me", 1), Member(5, "Bob", 2)}));
    auto& cell = CellAt(0);
    // Bob is in the party, but no character is linked to the cell yet, so there is no health to
    // show and the bar is empty.
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.0f) << "in another map";
    auto& object = engine::GameObject::Create("Bob");
    auto& bob = object.AddComponent<UserController>();
    // The game index differs from the user id on purpose. The cell recognises its member by user
    // id 5, while attribute pushes and removals name the character by 42.
    bob.gameIndex = 42;
    bob.userRoomMemberData = std::make_shared<Zelk::Network::Data::ZelkUserRoomMemberData>();
    bob.userRoomMemberData->id = 5;
    bob.userRoomMemberData->hp = 30;
    bob.userRoomMemberData->maxHp = 120;
    cell.OnAddUser(42, &bob);
    // 30 of 120 is a quarter.
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.25f);

    using Rpg::Network::Data::UpdateAttributeData;
    using Zelk::Network::Data::ZelkUserAttribute;
    // One push can hold entries for several characters. The first two raise Bob's maximum to 200
    // and his health to 150; the third belongs to index 7 and must be skipped, or the bar would
    // drop to 1 / 200.
    auto push = std::make_shared<PartyMemberCell::AttributeList>();
    push->push_back(UpdateAttributeData{});
    push->back().gameIndex = 42;
    push->back().attributeCode = ZelkUserAttribute::MAX_HP;
    push->back().attributeValue = 200;
    push->push_back(UpdateAttributeData{});
    push->back().gameIndex = 42;
    push->back().attributeCode = ZelkUserAttribute::HP;
    push->back().attributeValue = 150;
    push->push_back(UpdateAttributeData{});
    push->back().gameIndex = 7;
    push->back().attributeCode = ZelkUserAttribute::HP;
    push->back().attributeValue = 1;
    cell.OnMessageReceived(100004, push);
    // The push is also written into the character's own record, from which the ratio is taken: 150
    // / 200 = 0.75.
    EXPECT_EQ(bob.userRoomMemberData->maxHp, 200);
    EXPECT_EQ(bob.userRoomMemberData->hp, 150);
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.75f);

    cell.OnRemoveMember(7);
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.75f) << "another member left";
    // Removing the linked index unlinks the character, and the bar goes back to empty as if Bob
    // were in another map.
    cell.OnRemoveMember(42);
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.0f);
    // The character destroyed while linked leaves an empty handle, not a dangling pointer.
    cell.OnAddUser(42, &bob);
    engine::Destroy(object);
    Frames(1);
    // The same push is sent again with the character gone. Both this path and the direct refresh
    // below must notice the empty handle before reading any health.
    cell.OnMessageReceived(100004, push);
    cell.SetHpSlider();
    EXPECT_FLOAT_EQ(cell.playerHpImg->fillAmount(), 0.0f);
}

// Replaces the panel's two server requests with functions that record their arguments and answer
// at once, so the steps of an invitation can be checked without a server.
class InviteTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        // The base SetUp comes first because it builds the panel; its TearDown restores the real
        // requests.
        PartyPanelRequests::Search() = [this](std::string nickname, std::vector<int32_t> codes) {
            searches.push_back(nickname);
            searchCodes = codes;
            auto answer = std::make_shared<ResponseData>();
            if (nickname == "Bob") {
                auto user = std::make_shared<Rpg::Network::Data::RPGUserData>();
                user->id = 5;
                // The user record goes out through a pointer to the base response, as a real
                // answer would. Its id, 5, is what the invitation must then use.
                answer = user;
                answer->responseCode = 10016;
            } else {
                answer->responseCode = 20109;
            }
            // The task is already complete, so the invitation need not wait for a server.
            return engine::FromResult(answer);
        };
        PartyPanelRequests::Invite() = [this](int32_t userId) {
            invites.push_back(userId);
            auto answer = std::make_shared<ResponseData>();
            // Read at the time of the call, so a test can change inviteAnswer after SetUp to have
            // the invitation refused.
            answer->responseCode = inviteAnswer;
            return engine::FromResult(answer);
        };
    }
    std::vector<std::string> searches;
    // The codes of the latest search only; each call overwrites them.
    std::vector<int32_t> searchCodes;
    std::vector<int32_t> invites;
    int inviteAnswer = 101302;
};

TEST_F(InviteTest, SearchesThenInvitesAndClosesOnlyWhenTheInvitationWasSent) {
    {
        // Each block has its own completion source, because a completed one could not show whether
        // the next attempt left the dialog open.
        engine::CompletionSource<bool> done;
        auto task = panel_->Invite(done, "Nobody");
        Run(task);
        EXPECT_FALSE(done.GetTask().IsCompleted()) << "an unknown nickname keeps the dialog open";
        EXPECT_TRUE(invites.empty());
        // The search has to wait for both outcomes, found (10016) and not found (20109). Without
        // the second an unknown nickname would get no answer.
        EXPECT_EQ(searchCodes, (std::vector<int32_t>{10016, 20109}));
    }
    {
        engine::CompletionSource<bool> done;
        auto task = panel_->Invite(done, "Bob");
        Run(task);
        // Checked with an assertion that stops the test, since the result may only be read from a
        // completed task.
        ASSERT_TRUE(done.GetTask().IsCompleted());
        EXPECT_TRUE(done.GetTask().Result());
        EXPECT_EQ(invites, (std::vector<int32_t>{5}));
    }
    {
        // The search still succeeds and only the invitation is refused, which separates this case
        // from the unknown nickname.
        inviteAnswer = 101352;
        engine::CompletionSource<bool> done;
        auto task = panel_->Invite(done, "Bob");
        Run(task);
        EXPECT_FALSE(done.GetTask().IsCompleted()) << "a refused invitation keeps the dialog open";
    }
}

TEST_F(InviteTest, AnEmptyNicknameSendsNothing) {
    // No party has been given to the panel in this test, so the invite button is switched on by
    // hand before the dialog is opened.
    panel_->invitePartyBtn->gameObject().SetActive(true);
    panel_->OpenInvite();
    // Opening the dialog takes several frames, and it can be looked up only after that.
    Frames(30);
    auto* modal = ui.controller->GetUI<Zelk::Common::UI::UIBase>(Zelk::Common::Data::UIType::InputModalPopup);
    ASSERT_NE(modal, nullptr);
    auto data = std::dynamic_pointer_cast<Zelk::InputModalUIData>(modal->UIData);
    ASSERT_TRUE(data);
    // Calls what the dialog would call on confirming, with its own completion source, so leaving
    // that unfinished means the dialog stays open.
    data->confirmCallback(data->confirmTask, "");
    Frames(2);
    EXPECT_TRUE(searches.empty());
    EXPECT_FALSE(data->confirmTask.GetTask().IsCompleted());
}

TEST_F(InviteTest, ThePanelDestroyedMidSearchNeverResumes) {
    auto gate = std::make_shared<engine::CompletionSource<std::shared_ptr<ResponseData>>>();
    PartyPanelRequests::Search() = [gate](std::string, std::vector<int32_t>) { return gate->GetTask(); };
    engine::CompletionSource<bool> done;
    auto task = panel_->Invite(done, "Bob");
    // The panel goes away while its invitation is suspended, and the frame after it completes the
    // destruction before the answer is released.
    engine::Destroy(panel_->gameObject());
    Frames(1);
    auto user = std::make_shared<Rpg::Network::Data::RPGUserData>();
    // The answer arrives with no panel left to use it. The suspended call must not go on into the
    // destroyed object, so no invitation may follow.
    gate->SetResult(user);
    Frames(2);
    EXPECT_TRUE(invites.empty());
}

}  // namespace
