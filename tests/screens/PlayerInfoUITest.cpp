// The profile popup: which actions each relation shows, the texts as typed, the render stage
// it owns, the friend, chat and party requests it makes and the friend answers it toasts; and
// the online badge with its last-seen rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "login/session/SessionManager.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/friend/FriendChatUIData.hpp"
#include "screens/friend/UserConnectionUI.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyMemberCell.hpp"
#include "screens/party/PartyPanelRequests.hpp"
#include "screens/party/PlayerInfoUIData.hpp"
#include "screens/profile/PlayerInfoUI.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/system/SystemUIController.hpp"
#include "ui/system/Toast.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace {

using Quorlo::Network::Data::FriendData;
using Rpg::Network::Data::PartyData;
using Rpg::Network::Data::PartyMemberData;
using Zelk::Scene::Play::PlaySend;
using Zelk::Screens::Friend::UserConnectionUI;
using Zelk::Screens::Profile::PlayerInfoUI;
using UIType = Zelk::Common::Data::UIType;

// SetUp signs in kSelf and puts kFriend alone in the friend list. kStranger and kMember have no
// relation of their own; kMember counts as a party member just where a test names it in OwnParty.
constexpr int kSelf = 1;
constexpr int kFriend = 5;
constexpr int kStranger = 7;
constexpr int kMember = 9;

// The level 12, the introduction with markup in it and the online state are fixed, because the
// tests below compare the popup's texts with them. Tests that need another state change the record
// before opening.
std::shared_ptr<Rpg::Network::Data::RPGUserData> User(int id, const std::string& nickname) {
    auto user = std::make_shared<Rpg::Network::Data::RPGUserData>();
    user->id = id;
    user->nickname = nickname;
    user->level = 12;
    user->introduce = "Hi <b>there</b>";
    user->isLogin = true;
    return user;
}

class PlayerInfoUITest : public socialtest::SocialScreensFixture {
protected:
    // Runs before each test: the session and friend list come first, since the popup picks its
    // buttons from them, and the popup's template must be registered before Open can build one.
    void SetUp() override {
        SocialScreensFixture::SetUp();
        SignIn(kSelf);
        auto friends = std::make_shared<std::vector<FriendData>>(1);
        friends->front().id = kFriend;
        friends->front().nickname = "Bob";
        // Goes in by message 10014, the same way the chat test later replaces the list, so the
        // friends reach the session as an answer would and not through a setter.
        SessionManager::Instance()->OnMessageReceived(10014, friends);
        // The sink captures this fixture, so TearDown takes it off before the fixture goes away.
        PlaySend::SetSinkForTests([this](const PlaySend::Sent& sent) { sent_.push_back(sent); });
        party_ = &engine::GameObject::Create("PartyManager").AddComponent<Zelk::Screens::Party::PartyManager>();
        Zelk::Scene::Play::RegisterCharacterTemplates();
        PlayerInfoUI::RegisterTemplate();
        Frames(1);
        // Drops whatever was sent during the first frame, so that sent_[0] in a test is the first
        // request of its own clicks.
        sent_.clear();
    }
    void TearDown() override {
        PlaySend::SetSinkForTests({});
        // A test may have put a lambda with references to its own locals into Search(); the reset
        // removes it so that a later test does not call it.
        Zelk::Screens::Party::PartyPanelRequests::ResetForTests();
        SocialScreensFixture::TearDown();
        SessionManager::ResetForTests();
    }

    // Opens the popup by the same route as the game and returns null when the opening did not
    // complete, which is why callers assert on the result before using it. The popup is looked up
    // in the controller by its type, not taken from the finished task.
    PlayerInfoUI* Open(std::shared_ptr<Rpg::Network::Data::RPGUserData> user) {
        auto data = std::make_shared<Zelk::Screens::PlayerInfoUIData>();
        data->userData = std::move(user);
        auto opening = Zelk::Common::Extension::UIExtension::Open(data);
        Run(opening);
        if (!opening.IsCompletedSuccessfully()) return nullptr;
        Frames(2);  // it starts
        return ui.controller->GetUI<PlayerInfoUI>(UIType::PlayerInfoPopup);
    }
    // Closes the popup through the screen stack and lets its close sequence run.
    void CloseAndWait(PlayerInfoUI* popup) {
        // The handle turns false once the popup is destroyed, while the raw pointer cannot tell.
        // After this call the caller's pointer must not be used again.
        engine::Handle<PlayerInfoUI> held(popup);
        auto closing = popup->Close();
        Run(closing);
        // Bounded at 500 frames, so a close sequence that hangs fails on the next line and does
        // not loop forever.
        for (int i = 0; i < 500 && held; ++i) Frames(1);
        ASSERT_FALSE(held) << "closed, the popup is destroyed";
        Frames(1);
    }
    // The first id becomes the owner, so despite the name {kMember, kSelf} makes a party that the
    // signed-in user merely belongs to. The list must not be empty, as front() has no value then.
    // The party is stored without raising an update event; popups opened afterwards read it.
    void OwnParty(std::vector<int> members) {
        auto party = std::make_shared<PartyData>();
        party->partyId = 3;
        party->ownerMemberId = members.front();
        for (int id : members) party->memberList.emplace_back().userId = id;
        party_->PartyData = party;
    }
    // Leaves out stages already marked for destruction, because they can still be found until the
    // engine removes them.
    static int StageCount() {
        int count = 0;
        for (auto* stage : engine::FindObjectsOfType<CharacterRenderTexture>()) {
            if (!stage->gameObject().IsDestroying()) ++count;
        }
        return count;
    }

    std::vector<PlaySend::Sent> sent_;
    Zelk::Screens::Party::PartyManager* party_ = nullptr;
};

// Add and remove exclude each other, chat goes with remove, and the own profile offers editing
// alone. An invitation needs two things: the signed-in user owns the party and the shown player is
// not in it yet. With {kSelf, kMember} the friend gets the invite button, but kMember does not.
TEST_F(PlayerInfoUITest, EachRelationShowsItsActions) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> party;  // owner first; empty: no party
        bool edit, add, remove, chat, invite;
    };
    const std::vector<Case> cases = {
        {"own profile", kSelf, {}, true, false, false, false, false},
        {"own profile in an owned party", kSelf, {kSelf}, true, false, false, false, false},
        {"friend", kFriend, {}, false, false, true, true, false},
        {"stranger", kStranger, {}, false, true, false, false, false},
        {"stranger, owned party", kStranger, {kSelf}, false, true, false, false, true},
        {"friend, owned party", kFriend, {kSelf, kMember}, false, false, true, true, true},
        {"member of the owned party", kMember, {kSelf, kMember}, false, true, false, false, false},
        {"stranger, someone else's party", kStranger, {kMember, kSelf}, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the party of the row before has to be cleared or the rows
        // without a party would still see it.
        party_->PartyData = nullptr;
        if (!c.party.empty()) OwnParty(c.party);
        auto* popup = Open(User(c.id, "Rex"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->editIntroduceButton->gameObject().ActiveSelf(), c.edit);
        EXPECT_EQ(popup->addFriendButton->gameObject().ActiveSelf(), c.add);
        EXPECT_EQ(popup->deleteFriendButton->gameObject().ActiveSelf(), c.remove);
        EXPECT_EQ(popup->chatButton->gameObject().ActiveSelf(), c.chat);
        EXPECT_EQ(popup->invitePartyButton->gameObject().ActiveSelf(), c.invite);
        // Must finish before the next row, since Open finds the popup by type and could otherwise
        // return the one of this row.
        CloseAndWait(popup);
    }
}

TEST_F(PlayerInfoUITest, ShowsThePlayersTextsAsTypedAndItsConnection) {
    auto user = User(kStranger, "<i>Rex</i>");
    user->isLogin = false;
    auto* popup = Open(user);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text(), "12");
    // Nickname and introduction are typed by players, so tags in them must appear as characters
    // and not format the text.
    EXPECT_EQ(popup->nicknameText->text(), engine::Text::Escape("<i>Rex</i>"));
    EXPECT_EQ(popup->nicknameTextShadow->text(), popup->nicknameText->text());
    EXPECT_EQ(popup->introduceText->text(), engine::Text::Escape("Hi <b>there</b>"));
    // Guards the line before: if Escape returned its input unchanged, the equality would hold
    // although the markup was still live.
    EXPECT_NE(popup->introduceText->text(), "Hi <b>there</b>");
    EXPECT_FALSE(popup->userConnectionUI->onlineRoot->ActiveSelf());
    EXPECT_TRUE(popup->userConnectionUI->offlineRoot->ActiveSelf());
}

TEST_F(PlayerInfoUITest, OwnsOneRenderStageThatGoesWithThePopup) {
    auto* popup = Open(User(kStranger, "Rex"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(StageCount(), 1);
    auto* stage = popup->characterRenderTexture.Get();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->userId, kStranger);
    ASSERT_TRUE(stage->renderTexture);
    // The image refers to the stage's texture by its key, which ties what the popup draws to this
    // very stage.
    EXPECT_EQ(popup->characterImage->sprite, stage->renderTexture->Key());

    CloseAndWait(popup);
    EXPECT_EQ(ui.controller->GetUI<PlayerInfoUI>(UIType::PlayerInfoPopup), nullptr);
    EXPECT_EQ(StageCount(), 0) << "closing the popup destroys its render stage";

    popup = Open(User(kStranger, "Rex"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(StageCount(), 1) << "opening again makes a new one";
}

// Four clicks give three requests, as the edit button sends nothing. The listeners are invoked
// directly, so the add and edit actions run even though a friend's profile hides their buttons.
// Codes 27 and 37 carry the id as the text "5", while the invitation 101303 carries it as an
// integer.
TEST_F(PlayerInfoUITest, ActionsSendTheUserIdAndThePopupStaysOpen) {
    OwnParty({kSelf});
    auto* popup = Open(User(kFriend, "Bob"));
    ASSERT_NE(popup, nullptr);
    popup->addFriendButton->onClick.Invoke();
    popup->deleteFriendButton->onClick.Invoke();
    popup->invitePartyButton->onClick.Invoke();
    popup->editIntroduceButton->onClick.Invoke();
    ASSERT_EQ(sent_.size(), 3u);
    EXPECT_EQ(sent_[0].code, 27);
    EXPECT_EQ(sent_[0].text, "5");
    EXPECT_EQ(sent_[1].code, 37);
    EXPECT_EQ(sent_[1].text, "5");
    EXPECT_EQ(sent_[2].code, 101303);
    EXPECT_EQ(sent_[2].ints, (std::vector<int32_t>{5}));
    Frames(3);
    EXPECT_EQ(ui.controller->GetUI<PlayerInfoUI>(UIType::PlayerInfoPopup), popup);
}

// The friend is looked up at the moment of the click, not when the popup opens. With the list
// emptied the click does nothing; with a new list the chat gets "Bobby", although the popup was
// opened for "Bob".
TEST_F(PlayerInfoUITest, ChatOpensWithTheFriendListsEntryAndNothingOnceItIsGone) {
    // A bare popup under this path is enough, because the test reads nothing but the UIData it was
    // opened with.
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SocialChatPopup", [](engine::GameObject& root) {
        Zelk::Common::UI::Templates::Stretch(root);
        root.AddComponent<Zelk::Common::UI::PopupBase>();
    });
    auto* popup = Open(User(kFriend, "Bob"));
    ASSERT_NE(popup, nullptr);
    SessionManager::Instance()->OnMessageReceived(10014, std::make_shared<std::vector<FriendData>>());
    popup->chatButton->onClick.Invoke();
    // Time for an opening to go through, so the null below means that none was started and not
    // that it is still on its way.
    Frames(20);
    EXPECT_EQ(ui.controller->GetUI<Zelk::Common::UI::UIBase>(UIType::SocialChatPopup), nullptr);

    auto friends = std::make_shared<std::vector<FriendData>>(1);
    friends->front().id = kFriend;
    friends->front().nickname = "Bobby";
    SessionManager::Instance()->OnMessageReceived(10014, friends);
    popup->chatButton->onClick.Invoke();
    Frames(20);
    auto* chat = ui.controller->GetUI<Zelk::Common::UI::UIBase>(UIType::SocialChatPopup);
    ASSERT_NE(chat, nullptr);
    // The cast gives null for any other kind of data, so the next assertion checks the type and
    // the friend together.
    auto data = std::dynamic_pointer_cast<Zelk::Screens::Friend::FriendChatUIData>(chat->UIData);
    ASSERT_TRUE(data && data->friendData);
    EXPECT_EQ(data->friendData->nickname, "Bobby");
}

TEST_F(PlayerInfoUITest, FriendAnswersToastWhileThePopupExists) {
    auto* popup = Open(User(kStranger, "Rex"));
    ASSERT_NE(popup, nullptr);
    auto* toast = ui.system->toast.Get();
    auto sent = std::make_shared<FriendData>();
    sent->nickname = "<b>Rex</b>";
    Quorlo::Common::DataNotificationManager<FriendData>::GetInstance()->Notify(10015, sent);
    EXPECT_EQ(toast->mainTextLocalize->Term(), "Message/social_request");
    EXPECT_NE(toast->mainText->text().find(engine::Text::Escape("<b>Rex</b>")), std::string::npos);
    Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>::GetInstance()->Notify(
        20012, std::make_shared<Quorlo::Network::Data::EmptyResponseData>());
    EXPECT_EQ(toast->mainTextLocalize->Term(), "Message/social_request_error");

    // Destroyed directly, without the close sequence, so the observers have to go with the object
    // itself.
    engine::Destroy(popup->gameObject());
    Frames(2);
    // The error term from before serves as the marker: a surviving observer would set it back to
    // "Message/social_request".
    Quorlo::Common::DataNotificationManager<FriendData>::GetInstance()->Notify(10015, sent);  // no observer left
    EXPECT_EQ(toast->mainTextLocalize->Term(), "Message/social_request_error");
}

TEST_F(PlayerInfoUITest, AMemberCellOpensTheProfileOfItsSearchAnswerAndNothingWithoutOne) {
    std::vector<std::vector<int32_t>> codes;
    bool answer = true;
    // Replaces the search so that no server is needed. The lambda records which answer codes the
    // cell waits for, and the flag switches between a failure and a found player.
    Zelk::Screens::Party::PartyPanelRequests::Search() = [&](std::string nickname, std::vector<int32_t> answerCodes) {
        codes.push_back(answerCodes);
        if (!answer) return engine::FromException<std::shared_ptr<ResponseData>>(std::make_exception_ptr(std::runtime_error("timed out")));
        // Declared as the base type so that both return statements of the lambda yield the same
        // task type.
        std::shared_ptr<ResponseData> user = User(kStranger, nickname);
        user->responseCode = 10016;
        return engine::FromResult(user);
    };
    auto& object = engine::GameObject::Create("cell");
    auto& cell = object.AddComponent<Zelk::Screens::Party::PartyMemberCell>();
    PartyMemberData member;
    member.userId = kStranger;
    member.nickname = "Rex";
    member.partyIndex = 2;
    cell.SetData(&member, false);

    // The failing case goes first, while no popup exists yet; the null check would prove nothing
    // after a successful opening.
    answer = false;
    auto failed = cell.OpenProfile();
    Run(failed);
    Frames(5);
    EXPECT_EQ(ui.controller->GetUI<PlayerInfoUI>(UIType::PlayerInfoPopup), nullptr) << "a time-out opens nothing";

    answer = true;
    auto opening = cell.OpenProfile();
    Run(opening);
    Frames(2);
    auto* popup = ui.controller->GetUI<PlayerInfoUI>(UIType::PlayerInfoPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nicknameText->text(), "Rex");
    EXPECT_EQ(codes, (std::vector<std::vector<int32_t>>{{10016}, {10016}})) << "only the found answer is awaited";
}

// The rows sit in pairs around each limit. 59,999 ms is still "recently" with count 59, and 60,000
// ms is one minute. Counts are cut, not rounded: 49 hours divided by 24 gives 2 days.
TEST(UserConnectionUITest, LastSeenTakesTheFirstMatchingRowTruncated) {
    struct Case {
        int64_t elapsedMillis;
        const char* term;
        int64_t count;
    };
    constexpr int64_t s = 1000, m = 60 * s, h = 60 * m;
    const std::vector<Case> cases = {
        {0, "UI/social_recently", 0},          {59 * s + 999, "UI/social_recently", 59},
        {60 * s, "UI/social_minutes_ago", 1},  {59 * m + 59 * s, "UI/social_minutes_ago", 59},
        {h, "UI/social_hours_ago", 1},         {23 * h + 59 * m, "UI/social_hours_ago", 23},
        {24 * h, "UI/social_days_ago", 1},     {49 * h, "UI/social_days_ago", 2},
    };
    for (const auto& c : cases) {
        const auto since = UserConnectionUI::LastSeen(c.elapsedMillis);
        // Compares the characters, as comparing two const char pointers would compare addresses.
        EXPECT_STREQ(since.term, c.term) << c.elapsedMillis;
        EXPECT_EQ(since.count, c.count) << c.elapsedMillis;
    }
}

TEST_F(PlayerInfoUITest, TheBadgeShowsOnlineOrTheLastSeenTextFromTheLocalClock) {
    auto saved = UserConnectionUI::LocalClock();
    UserConnectionUI::LocalClock() = [] { return int64_t{10'000'000}; };
    auto* popup = Open(User(kStranger, "Rex"));
    ASSERT_NE(popup, nullptr);
    auto& badge = *popup->userConnectionUI;
    FriendData offline;
    offline.isLogin = false;
    // With the clock fixed at 10,000,000 the elapsed time is 180,005 ms, just over three minutes,
    // which falls in the minutes row.
    offline.lastLoginTime = 10'000'000 - 3 * 60 * 1000 - 5;
    badge.Initialize(offline);
    EXPECT_FALSE(badge.onlineRoot->ActiveSelf());
    EXPECT_TRUE(badge.offlineRoot->ActiveSelf());
    EXPECT_EQ(badge.offlineText->Term(), "UI/social_minutes_ago");
    // The old login time stays in the record, so this shows that being online wins over it and
    // that a badge can be initialized again.
    offline.isLogin = true;
    badge.Initialize(offline);
    EXPECT_TRUE(badge.onlineRoot->ActiveSelf());
    EXPECT_FALSE(badge.offlineRoot->ActiveSelf());
    UserConnectionUI::LocalClock() = saved;
}

}  // namespace
