// The meta-data exchange against the loopback peer: every table asked for with version 0,
// out-of-date answers saved under the record type's name, up-to-date answers read from
// the cache, one broken table, and a table that never answers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "network/SocketManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/metadata/PeerConnection.hpp"
#include "peer/LoopbackPeer.hpp"
#include "peer/PeerWriter.hpp"

namespace fs = std::filesystem;
using Zelk::Common::Controller::ResourceLoader;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::LoopbackPeer;
using Zelk::Peer::PeerWriter;
using Zelk::Peer::RequestFrame;

namespace {

// Runs the loader's table check over a real socket against an in-process peer whose replies are
// scripted per request code, then looks at three results: the requests the peer recorded, the
// files in a temporary folder, and the loader's lists. The rows of the table drive both sides, so
// the reply codes and the expected file names come from one place. Tests that run the check
// register their replies first, start the task, then pump until it completes. The data folder and
// the engine are process-wide state, so the fixture sets them up and resets them around each test.
struct Table {
    int32_t request;
    // Code of the answer that carries a version and new content. It can't be computed from the
    // request code: 100602 is answered with 100605, and 100605 with 100604.
    int32_t outofdate;
    // Code of the answer with an empty body, which sends the loader to its cached file. It is
    // usually the out-of-date code plus 50, but 100605 pairs with 100665, so each row spells it
    // out.
    int32_t uptodate;
    const char* file;
    const char* content;  // one record of the table
};

// The nine tables in the order they are requested.
const Table kTables[] = {
    {100601, 100601, 100651, "MonsterType.json", R"([{"id":11,"boss":true}])"},
    {100602, 100605, 100665, "SkillType.json", R"([{"id":12,"castType":{"$type":"Object","maxRange":2.0}}])"},
    {100603, 100602, 100652, "ActionType.json", R"([{"id":13}])"},
    {100604, 100603, 100653, "AttackType.json", R"([{"$type":"Ranged","id":14,"rangedResource":"r"}])"},
    {100605, 100604, 100654, "ItemType.json", R"([{"id":15,"itemCategory":0}])"},
    {100606, 100606, 100656, "ObjectType.json", R"([{"$type":"NPC","id":16}])"},
    {100607, 100607, 100657, "QuestType.json", R"([{"id":17}])"},
    {100608, 100608, 100658, "ZelkItemProperty.json", R"([{"id":18,"textId":"t"}])"},
    {300609, 300609, 300659, "ItemMaterial.json", R"([{"id":19,"materialLevel":2}])"},
};

// The content travels as one text that itself holds JSON, so a table is decoded twice: first the
// frame's version and text, then the records inside the text.
std::vector<uint8_t> MetaContentBody(int32_t version, const std::string& content) {
    return PeerWriter().Int32(version).Text(content).Bytes();
}

// A file that can't be opened gives an empty string, so callers check that the file exists where
// the difference matters.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CheckMetaData : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's files.
        folder_ = fs::temp_directory_path() /
                  ("zelk-meta-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would otherwise supply cached
        // tables to this test.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::DataFolder::SetForTests(folder_);
        connection_.socket.IsDebug = false;
        // A failed assertion here skips the test body, but TearDown still runs and cleans up.
        ASSERT_TRUE(connection_.Connect());
    }
    // The socket is not closed here. The connection member disconnects in its own destructor,
    // which runs after TearDown.
    void TearDown() override {
        engine::DataFolder::Reset();
        engine::Engine::ResetForTests();
        fs::remove_all(folder_);
    }

    // Returns the last value of the condition, so false means that the 20 second limit passed
    // first.
    template <class Done>
    bool Pump(Done done) {
        return connection_.Pump(done);
    }

    // The reply runs later, when the request arrives, so the lambda holds its own copies: a
    // content string converted at the call is gone by then. Version 3 is what the first test
    // expects to find in the saved files.
    void ReplyOutOfDate(const Table& table, const std::string& content, int32_t version = 3) {
        peer_.Reply(table.request, [table, content, version](const RequestFrame&) {
            return AnswerFrame(table.outofdate, 0, MetaContentBody(version, content));
        });
    }
    void ReplyUpToDate(const Table& table) {
        peer_.Reply(table.request, [table](const RequestFrame&) { return AnswerFrame(table.uptodate, 0, {}); });
    }

    // Starts the check and returns at once. The answers are handed over in Pump, so the task must
    // be pumped to its end.
    engine::Task<void> Run() { return loader_.CheckMetaData(socket_); }

    fs::path folder_;
    MetaDataTestSupport::PeerConnection connection_;
    // The two references point into the connection, so they must stay declared after it.
    LoopbackPeer& peer_ = connection_.peer;
    SocketManager& socket_ = connection_.socket;
    ResourceLoader& loader_ = engine::GameObject::Create("ResourceLoader").AddComponent<ResourceLoader>();
};

}  // namespace

TEST_F(CheckMetaData, FirstStartAsksForEveryTableAtVersionZeroAndSavesEachAnswer) {
    for (const Table& table : kTables) ReplyOutOfDate(table, table.content);
    auto task = Run();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    // Completed alone is not enough, because a faulted task counts as completed too.
    ASSERT_TRUE(task.IsCompletedSuccessfully());

    const auto requests = peer_.Requests();
    ASSERT_EQ(requests.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(kTables[i].file);
        // Comparing by index also proves that the requests leave in the order of the table.
        EXPECT_EQ(requests[i].code, kTables[i].request);
        // Length 8 with the element-list flag, then the code, then the version 0.
        EXPECT_EQ(requests[i].raw, PeerWriter().Int32(0x01000008).Int32(kTables[i].request).Int32(0).Bytes());

        const fs::path file = folder_ / kTables[i].file;
        ASSERT_TRUE(fs::exists(file));
        const auto saved = nlohmann::ordered_json::parse(ReadText(file));
        // The content must be stored as a quoted string and not as nested JSON. For the actions
        // the file holds version 3 and the text [{"id":13}] with its quotes escaped. Ordered JSON
        // objects also compare by position, so the version has to come first.
        EXPECT_EQ(saved, nlohmann::ordered_json::parse(std::string(R"({"version":3,"content":)") +
                                                      nlohmann::json(kTables[i].content).dump() + "}"));
        EXPECT_NE(ReadText(file).find("\n  \"version\": 3"), std::string::npos) << "indented";
    }
    // The file takes the record type's name, ZelkItemProperty.json, and not the name of the
    // loader's list.
    EXPECT_FALSE(fs::exists(folder_ / "itemProperties.json"));

    ASSERT_TRUE(loader_.monsterTypes && loader_.itemMaterials);
    EXPECT_EQ(loader_.monsterTypes->at(0)->id, 11);
    EXPECT_EQ(loader_.skillTypes->at(0)->castType->Type(), Enums::CastType::Object);
    EXPECT_EQ(loader_.actionTypes->at(0)->id, 13);
    EXPECT_EQ(loader_.attackTypes->at(0)->Type(), Enums::AttackType::Ranged);
    EXPECT_EQ(loader_.itemTypes->at(0)->id, 15);
    EXPECT_NE(dynamic_cast<const Zelk::Network::MetaData::NPCType*>(loader_.objectTypes->at(0).get()), nullptr);
    EXPECT_EQ(loader_.questTypes->at(0)->id, 17);
    EXPECT_EQ(loader_.itemProperties->at(0)->textId, "t");
    EXPECT_EQ(loader_.itemMaterials->at(0)->materialLevel, 2);
}

TEST_F(CheckMetaData, UpToDateAnswersUseTheCacheAndAMissingCacheGivesAnEmptyList) {
    // A cache for every table but the materials, still asked for at version 0.
    for (const Table& table : kTables) {
        if (std::string(table.file) != "ItemMaterial.json") {
            // Version 41 differs from the 0 expected in every request below, so a loader that sent
            // its cached version would fail the test. The temporary stream closes at the end of
            // the statement, so the file is complete before the check starts.
            std::ofstream(folder_ / table.file) << nlohmann::ordered_json{{"version", 41}, {"content", table.content}}.dump(2);
        }
        ReplyUpToDate(table);
    }
    engine::LogCapture log;
    auto task = Run();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    for (const auto& request : peer_.Requests()) EXPECT_EQ(request.body, PeerWriter().Int32(0).Bytes());

    EXPECT_EQ(loader_.monsterTypes->at(0)->id, 11);
    EXPECT_EQ(loader_.itemProperties->at(0)->id, 18);
    // A list that is present but empty means the table was handled; an unset one means it was
    // never stored.
    ASSERT_TRUE(loader_.itemMaterials.has_value());
    EXPECT_TRUE(loader_.itemMaterials->empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ItemMaterial"));
    // An up-to-date answer writes nothing.
    EXPECT_FALSE(fs::exists(folder_ / "ItemMaterial.json"));
}

// The inputs fail in different ways: no JSON at all, JSON that is not an object, and versions
// beyond 32 bits. Since 4294967296 is 2^32, a wrapped read would also give version 0, so the
// content check is the one that tells: the valid "[]" must be dropped along with the bad version.
TEST_F(CheckMetaData, ABrokenCacheFileCountsAsEmpty) {
    for (const char* text : {"", "null", "{ broken", "[1,2]", R"({"version": 1e300, "content": "[]"})",
                             R"({"version": 4294967296, "content": "[]"})"}) {
        SCOPED_TRACE(text);
        // Opening the file truncates it, so nothing of the previous text remains.
        std::ofstream(folder_ / "QuestType.json") << text;
        EXPECT_EQ(loader_.LoadMetaData<Zelk::Network::MetaData::QuestType>().version, 0);
        EXPECT_EQ(loader_.LoadMetaData<Zelk::Network::MetaData::QuestType>().content, "");
    }
}

TEST_F(CheckMetaData, OneBrokenTableLeavesOnlyThatListEmpty) {
    for (const Table& table : kTables) {
        // "Laser" is not a known attack subtype, so the attack table alone arrives in a form that
        // can't be parsed.
        ReplyOutOfDate(table, table.request == 100604 ? "[{\"$type\": \"Laser\"}]" : table.content);
    }
    engine::LogCapture log;
    auto task = Run();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_TRUE(loader_.attackTypes.has_value());
    EXPECT_TRUE(loader_.attackTypes->empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AttackType"));
    EXPECT_EQ(loader_.monsterTypes->size(), 1u);
    EXPECT_EQ(loader_.skillTypes->size(), 1u);
    EXPECT_EQ(loader_.actionTypes->size(), 1u);
    EXPECT_EQ(loader_.itemTypes->size(), 1u);
    EXPECT_EQ(loader_.objectTypes->size(), 1u);
    EXPECT_EQ(loader_.questTypes->size(), 1u);
    EXPECT_EQ(loader_.itemProperties->size(), 1u);
    EXPECT_EQ(loader_.itemMaterials->size(), 1u);
    // The broken answer is still saved as the server sent it.
    EXPECT_TRUE(fs::exists(folder_ / "AttackType.json"));
}

TEST_F(CheckMetaData, ATableThatNeverAnswersFailsTheCheckAfterTheEarlierListsAreStored) {
    // The short timeout lets the unanswered request fail well inside the pump's limit.
    socket_.requestTimeoutMs = 300;
    for (const Table& table : kTables) {
        if (table.request != 100605) ReplyOutOfDate(table, table.content);
    }
    auto task = Run();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    // Lists are stored in request order. The fifth table is the silent one, so the four before it
    // are set, and the later ones stay unset even though their answers arrive.
    EXPECT_TRUE(loader_.monsterTypes && loader_.skillTypes && loader_.actionTypes && loader_.attackTypes);
    EXPECT_FALSE(loader_.itemTypes.has_value());
    EXPECT_FALSE(loader_.itemMaterials.has_value());
    // The later exchanges still ran to their end.
    EXPECT_TRUE(Pump([&] { return fs::exists(folder_ / "ItemMaterial.json"); }));
    EXPECT_FALSE(fs::exists(folder_ / "ItemType.json"));
}
