// The session data loaded over the loopback peer after a sign-in, the device's user check,
// and the connection the session wires for the user-data store.

#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "login/LoginTestSupport.hpp"

using Zelk::Common::Manager::DataManager;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;
using Zelk::Peer::RequestFrame;

namespace {

void QuestDetail(PeerWriter& w, int quest, int var, int value) {
    // The fields are read by position. The last two form the single variable entry, found later as
    // vars[var] = value.
    w.Int32(quest).Int32(1).Int32(1).Int32(var).Int32(value);
}

void MapNode(PeerWriter& w, int mapId, const std::string& name, int row, int col) {
    // The row is written before the column, and the name is used twice: as the map's name and as
    // the end of its sprite path.
    w.Int32(mapId).Text(name).Int32(row).Int32(col).Int32(1).Int32(50);
    w.Int32(0).Int32(0).Int32(0).Int32(0);
    w.Int32(1).Int32(3001).Int32(0).Text("Sprites/WorldMap/" + name);
}

class SessionLoad : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
        record_ = std::make_shared<ZelkLoginData>();
        record_->id = 42;
        // These ids become the body of the quest detail request, so the bytes expected for that
        // request depend on them.
        record_->startedQuestIds = {7, 9};
        session_ = SessionManager::Instance();
        session_->SetSession(record_);
    }
    void ReplyWithDetailsAndMap(std::string firstMapName) {
        // Quest details are answered under the request's own code, while request 300611 is
        // answered under 300903. Nothing is scripted here for request 28, and the loads still
        // complete without it.
        peer_.Reply(101100, [](const RequestFrame&) {
            PeerWriter body;
            QuestDetail(body, 7, 1, 3);
            QuestDetail(body, 9, 2, 4);
            return AnswerFrame(101100, 2, body.Bytes());
        });
        // The name is captured by value because the reply runs later, when the parameter no longer
        // exists. Calling this helper again puts the new answers in place of the old ones.
        peer_.Reply(300611, [firstMapName](const RequestFrame&) {
            PeerWriter body;
            MapNode(body, 11, firstMapName, 0, 1);
            MapNode(body, 12, "Harbor", 1, 1);
            return AnswerFrame(300903, 2, body.Bytes());
        });
    }
    bool Load() {
        auto loading = session_->LoadSessionData();
        // The first half fails if the load does not finish in time, the second if it finishes with
        // an error.
        return Tick([&] { return loading.IsCompleted(); }) && loading.IsCompletedSuccessfully();
    }

    std::shared_ptr<ZelkLoginData> record_;
    SessionManager* session_ = nullptr;
};

}  // namespace

TEST_F(SessionLoad, AsksForFriendsQuestDetailsAndTheWorldMapInThatOrder) {
    ReplyWithDetailsAndMap("Meadow");
    ASSERT_TRUE(Load());
    const auto sent = peer_.Requests();
    ASSERT_EQ(sent.size(), 3u);
    // Four length bytes, then the code. The length counts the code but not itself, so a request
    // without a body has length 4.
    EXPECT_EQ(sent[0].raw, (std::vector<uint8_t>{0, 0, 0, 4, 0, 0, 0, 28}));
    // Element-list flag, code 101100 (0x18AEC), the list of two quest ids.
    EXPECT_EQ(sent[1].raw, (std::vector<uint8_t>{0x01, 0, 0, 0x10, 0, 0x01, 0x8A, 0xEC, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 9}));
    // 300611 is 0x49643.
    EXPECT_EQ(sent[2].raw, (std::vector<uint8_t>{0, 0, 0, 4, 0, 0x04, 0x96, 0x43}));

    ASSERT_EQ(record_->startedQuestDetailDatas.size(), 2u);
    EXPECT_EQ(record_->startedQuestDetailDatas.find(9)->second->vars.find(2)->second, 4);
    ASSERT_EQ(session_->WorldMapDatas().size(), 2u);
    EXPECT_EQ(session_->WorldMapDatas().find(11)->second->mapName, "Meadow");
    // The grid is keyed by row and column, and Harbor was written at row 1, column 1.
    EXPECT_EQ(session_->WorldMapDatasColRow.at(engine::Vector2(1, 1))->mapId, 12);
}

TEST_F(SessionLoad, ALaterLoadReplacesTheNodesInsteadOfAddingThem) {
    ReplyWithDetailsAndMap("Meadow");
    ASSERT_TRUE(Load());
    // The copy starts with its quest details cleared, so the two found at the end can only come
    // from the second load.
    auto next = std::make_shared<ZelkLoginData>(*record_);
    next->startedQuestDetailDatas.clear();
    session_->SetSession(next);
    ReplyWithDetailsAndMap("Meadow Again");
    ASSERT_TRUE(Load());
    // The map nodes belong to the session, not to the record. The second answer repeats ids 11 and
    // 12, so the counts stay at 2 while the name of node 11 changes.
    EXPECT_EQ(session_->WorldMapDatas().size(), 2u);
    EXPECT_EQ(session_->WorldMapDatasColRow.size(), 2u);
    EXPECT_EQ(session_->WorldMapDatas().find(11)->second->mapName, "Meadow Again");
    EXPECT_EQ(next->startedQuestDetailDatas.size(), 2u);
}

TEST_F(SessionLoad, AFriendListPushAnsweringRequest28ReachesTheSession) {
    peer_.Reply(28, [](const RequestFrame&) {
        PeerWriter body;
        body.Int32(8).Text("Biscuit").Bool(true).Int32(0).Bool(false).Int32(3).Int64(0);
        // The answer goes out under code 10014, not 28, so it reaches the session as a push and
        // not as the result of the request.
        return AnswerFrame(10014, 1, body.Bytes());
    });
    ReplyWithDetailsAndMap("Meadow");
    ASSERT_TRUE(Load());
    // The load may finish before the push is handled, hence the further ticking.
    EXPECT_TRUE(Tick([&] { return session_->IsFriend(8); }));
}

TEST_F(SessionLoad, TheBoundConnectionServesTheStoresTextsUntilItGoes) {
    peer_.Reply(100600, [](const RequestFrame&) {
        PeerWriter body;
        body.Text("T1").Text("Hello");
        return AnswerFrame(100600, 0, body.Bytes());
    });
    // Binding gives the user-data store its text requester, which LoadText below goes through.
    session_->BindConnection(*socket_);
    EXPECT_TRUE(session_->HasBoundConnection());
    auto text = DataManager::Instance()->LoadText("T1");
    ASSERT_TRUE(Tick([&] { return text.IsCompleted(); }));
    ASSERT_TRUE(text.IsCompletedSuccessfully());
    EXPECT_EQ(text.Result(), "Hello");

    // The disconnect is awaited before the object is destroyed. socket_ is then cleared because it
    // would point at a destroyed component.
    auto closing = socket_->Disconnect();
    ASSERT_TRUE(Tick([&] { return closing.IsCompleted(); }));
    engine::Destroy(socket_->gameObject());
    socket_ = nullptr;
    engine::Engine::Tick();
    EXPECT_FALSE(session_->HasBoundConnection());
    // The store's requester has to go with the connection, or a later LoadText would use a
    // destroyed socket.
    EXPECT_EQ(DataManager::Instance()->TextRequester(), nullptr);
}

TEST_F(SessionLoad, AnUnansweredRequestFailsTheLoadAndKeepsWhatWasStored) {
    peer_.Reply(101100, [](const RequestFrame&) {
        PeerWriter body;
        QuestDetail(body, 7, 1, 3);
        return AnswerFrame(101100, 1, body.Bytes());
    });
    // Request 300611 has no reply here, so the load ends by timeout. The limit is shortened before
    // the load starts to keep the wait brief.
    socket_->requestTimeoutMs = 200;
    auto loading = session_->LoadSessionData();
    ASSERT_TRUE(Tick([&] { return loading.IsCompleted(); }));
    EXPECT_TRUE(loading.IsFaulted());
    // Quest details are stored as soon as they arrive, so the failure of the later map request
    // does not undo them.
    EXPECT_EQ(record_->startedQuestDetailDatas.size(), 1u);
    EXPECT_TRUE(session_->WorldMapDatas().empty());
}

TEST_F(SessionLoad, TheUserCheckClearsThePreviousAccountsDataOnceAndKeepsANewAppleId) {
    auto& settings = engine::SettingsStore::Instance();
    auto* store = DataManager::Instance();
    // This slot serves as a marker: it is still there while the data is kept and gone once it has
    // been cleared.
    store->SetQuickSlotData(0, 9001);
    // First sign-in on the device: remembered, nothing cleared.
    EXPECT_FALSE(session_->CheckUserId(false));
    EXPECT_EQ(settings.GetInt("UserId", -1), 42);
    EXPECT_EQ(store->QuickSlotDatas().size(), 1u);
    // The same user again: nothing changes.
    EXPECT_FALSE(session_->CheckUserId(false));
    EXPECT_EQ(store->QuickSlotDatas().size(), 1u);
    // Another account that signed in with Apple: the data goes, its Apple user id stays.
    record_->id = 43;
    // The Apple id is stored before the check, as that account's sign-in has already provided it.
    // Passing true spares it from the clearing; the return value tells whether data was cleared.
    store->SetAppleUserId("apple-user-43");
    EXPECT_TRUE(session_->CheckUserId(true));
    EXPECT_EQ(settings.GetInt("UserId", -1), 43);
    EXPECT_TRUE(store->QuickSlotDatas().empty());
    EXPECT_EQ(store->AppleUserId(), "apple-user-43");
    // Dropping the instance and loading again shows that the id was kept in storage and not just
    // in memory. From here on the tests use restarted, since store belonged to the old instance.
    Zelk::Common::Manager::DataManager::ResetForTests();
    auto* restarted = DataManager::Instance();
    restarted->LoadAppleUserId();
    EXPECT_EQ(restarted->AppleUserId(), "apple-user-43");
    // An account that did not sign in with Apple: a previous account's Apple id goes too.
    record_->id = 44;
    EXPECT_TRUE(session_->CheckUserId(false));
    EXPECT_EQ(restarted->AppleUserId(), "");
}
