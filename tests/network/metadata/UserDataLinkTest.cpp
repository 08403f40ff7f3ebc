// Server texts for the user-data store over a real connection to the loopback peer.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/SocketManager.hpp"
#include "network/metadata/UserDataLink.hpp"
#include "network/metadata/PeerConnection.hpp"
#include "peer/LoopbackPeer.hpp"
#include "peer/PeerWriter.hpp"

namespace fs = std::filesystem;
using Zelk::Common::Manager::DataManager;
using Zelk::Common::Manager::UserDataLink;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;

namespace {

// Connects the user-data store to the loopback peer through a link object that requests missing
// texts and passes arriving ones on. Code 100600 serves for the request, its answer and a push, so
// the text id inside the body decides who gets an answer. The store is a singleton, so each test
// starts and ends with a reset store and an empty folder.
class ServerTexts : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zelk-texts-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        engine::DataFolder::SetForTests(folder_);
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        DataManager::ResetForTests();
        ASSERT_TRUE(connection_.Connect());
        // The link registers itself as the store's text requester, so it is created after the
        // store has been reset.
        link_ = std::make_unique<UserDataLink>(socket_);
    }
    void TearDown() override {
        // The link goes first, because its destructor still has to take itself out of the store.
        link_.reset();
        DataManager::ResetForTests();
        engine::DataFolder::Reset();
        fs::remove_all(folder_);
    }
    template <class Done>
    bool Pump(Done done) {
        return connection_.Pump(done);
    }

    fs::path folder_;
    MetaDataTestSupport::PeerConnection connection_;
    Zelk::Peer::LoopbackPeer& peer_ = connection_.peer;
    SocketManager& socket_ = connection_.socket;
    // Declared after the connection, so it is destroyed before the socket it uses.
    std::unique_ptr<UserDataLink> link_;
};

}  // namespace

TEST_F(ServerTexts, DestroyingAnOlderLinkLeavesTheNewerOneInPlace) {
    auto newer = std::make_unique<UserDataLink>(socket_);
    // The newer link has already taken over as requester. The older one may clear that entry only
    // if it is still its own; otherwise missing texts could no longer be requested.
    link_.reset();
    EXPECT_EQ(DataManager::Instance()->TextRequester(), newer.get());
    newer.reset();
    EXPECT_EQ(DataManager::Instance()->TextRequester(), nullptr);
}

TEST_F(ServerTexts, AMissingTextIsAskedForAndCached) {
    peer_.Reply(100600, [](const Zelk::Peer::RequestFrame&) {
        return AnswerFrame(100600, 0, PeerWriter().Text("q1").Text("Find the bone").Bytes());
    });
    auto text = DataManager::Instance()->LoadText("q1");
    ASSERT_TRUE(Pump([&] { return text.IsCompleted(); }));
    EXPECT_EQ(text.Result(), "Find the bone");
    EXPECT_EQ(DataManager::Instance()->TextDatas().at("q1").text, "Find the bone");

    // The request body is a list of one text: count 1, then the text.
    const auto requests = peer_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].elementList);
    EXPECT_EQ(requests[0].body, PeerWriter().Int32(1).Text("q1").Bytes());

    // Cached now: no second request.
    auto again = DataManager::Instance()->LoadText("q1");
    // A cached text gives a task that is already complete, with no pumping in between.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), "Find the bone");
    EXPECT_EQ(peer_.Requests().size(), 1u);
}

TEST_F(ServerTexts, PushedTextsAreCachedAndAnEmptyOneIsSkipped) {
    engine::LogCapture log;
    // The peer speaks first here, so it has to have the connection before it can send.
    ASSERT_TRUE(peer_.WaitForConnection());
    peer_.Send(AnswerFrame(100600, 0, {}));
    peer_.Send(AnswerFrame(100600, 0, PeerWriter().Text("t2").Text("Hello").Bytes()));
    // The empty frame was sent first on the same connection, so once "t2" is stored the empty one
    // has been dealt with too.
    ASSERT_TRUE(Pump([&] { return DataManager::Instance()->TextDatas().count("t2") == 1; }));
    EXPECT_EQ(DataManager::Instance()->TextDatas().size(), 1u);
}

TEST_F(ServerTexts, TwoTextsInFlightEachGetTheirOwnAnswerWhateverTheOrder) {
    ASSERT_TRUE(peer_.WaitForConnection());
    auto first = DataManager::Instance()->LoadText("q1");
    auto second = DataManager::Instance()->LoadText("q2");
    // Both requests must have arrived before any answer goes out, or the two would not be in
    // flight together.
    ASSERT_TRUE(peer_.WaitForRequests(2));
    // The server answers the second request first, after a push of a third text.
    peer_.Send(AnswerFrame(100600, 0, PeerWriter().Text("q9").Text("Pushed").Bytes()));
    // This answer comes first but belongs to the second task. Matching by arrival order would give
    // "Second" to the request for "q1".
    peer_.Send(AnswerFrame(100600, 0, PeerWriter().Text("q2").Text("Second").Bytes()));
    peer_.Send(AnswerFrame(100600, 0, PeerWriter().Text("q1").Text("First").Bytes()));
    ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(first.Result(), "First");
    EXPECT_EQ(second.Result(), "Second");
    // The pushed text completes no task, so its arrival in the store is waited for separately.
    ASSERT_TRUE(Pump([&] { return DataManager::Instance()->TextDatas().size() == 3; }));
    EXPECT_EQ(DataManager::Instance()->TextDatas().at("q9").text, "Pushed");
}
