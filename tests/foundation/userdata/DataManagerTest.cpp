// The per-device user-data store: the envelope files, their versions and damage, the
// collections' rules and events, and the server-text cache.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/DataFolder.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace fs = std::filesystem;
using Zelk::Common::Manager::CachedText;
using Zelk::Common::Manager::DataManager;

namespace {

// Returns the content unchanged, or an empty string when the file cannot be opened.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// text is on disk before a store loads it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Gives each test an empty data folder and a new store. The store is a process-wide singleton, so
// tests reach it through Store() and simulate a new start of the program with Restart().
class UserDataStore : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zelk-userdata-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::DataFolder::SetForTests(folder_);
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // Comes last, so the next Instance call finds the test folder and the resource root
        // already in place.
        DataManager::ResetForTests();
    }
    void TearDown() override {
        DataManager::ResetForTests();
        engine::DataFolder::Reset();
        fs::remove_all(folder_);
    }
    // A fresh store over the same folder, as at the next start.
    DataManager& Restart() {
        // References obtained from an earlier Store() or Restart() must not be used after this;
        // take the returned one instead.
        DataManager::ResetForTests();
        return *DataManager::Instance();
    }
    DataManager& Store() { return *DataManager::Instance(); }

    fs::path folder_;
};

// A requester that answers from a script, as the connection would.
class ScriptedTexts : public Zelk::Common::Manager::ITextRequester {
public:
    // Answers nothing by itself: it records the id and returns a pending task. The local copy and
    // the element in sources must share one state, because the test later completes the task
    // through sources[i], where i is the order of the request.
    engine::Task<std::optional<CachedText>> RequestText(std::string textId) override {
        requested.push_back(textId);
        auto source = sources.emplace_back();
        return source.GetTask();
    }
    std::vector<std::string> requested;
    std::vector<engine::CompletionSource<std::optional<CachedText>>> sources;
};

}  // namespace

// Each setter saves at once, so no explicit save is needed before the restart, except for the
// skill slots, which are written directly through SaveData. The new store holds nothing until the
// Load methods are called.
TEST_F(UserDataStore, EveryFileRoundTripsThroughANewStore) {
    DataManager& store = Store();
    store.SetQuickSlotData(0, 9001);
    store.SetQuickSlotData(2, 9002);
    store.AddQuestBookmarkData(1001);
    store.AddQuestBookmarkData(1003);
    store.AddTabActuveData(0, false);
    // Tab 0 was added closed, so selecting it opens it; that is the state expected after the
    // restart.
    store.SetTabActiveData(0);
    store.SetOptionData("BGMVolume", 80);
    store.SetOptionData("SFXOnOff", 1);
    store.SetTxIdData({"tx-1", "tx-2"});
    store.SetAppleUserId("apple.user");
    // Code 100600 carries a text record, which the store caches and saves.
    store.OnMessageReceived(100600, CachedText{"quest_1_name", "Find the bone"});
    store.SaveData(store.SkillQuickSlotDataPath(),
                   DataManager::SkillPageMap{{1, DataManager::SkillSlotMap{{2, DataManager::SkillQuickSlotCompositeKey(77, 5)}}}});

    DataManager& next = Restart();
    next.LoadTextData();
    next.LoadQuickSlotData();
    next.LoadSkillQuickSlotData();
    next.LoadQuestBookmarkData();
    next.LoadTabActiveData();
    next.LoadAppleUserId();
    next.LoadOptionData();
    next.LoadTxIdData();
    EXPECT_EQ(next.TextDatas().at("quest_1_name"), (CachedText{"quest_1_name", "Find the bone"}));
    EXPECT_EQ(next.QuickSlotDatas(), (DataManager::QuickSlotMap{{0, 9001}, {2, 9002}}));
    EXPECT_EQ(next.SkillQuickSlotDatas().at(1).at(2), DataManager::SkillQuickSlotCompositeKey(77, 5));
    EXPECT_EQ(next.QuestBookmarkDatas(), (std::vector<int>{1001, 1003}));
    EXPECT_EQ(next.TabActiveDatas(), (DataManager::TabMap{{0, true}}));
    // Recovered from the loaded tabs: 0 is the one marked open.
    EXPECT_EQ(next.PrevIndex(), 0);
    EXPECT_EQ(next.AppleUserId(), "apple.user");
    EXPECT_EQ(next.OptionDatas(), (DataManager::OptionMap{{"BGMVolume", 80}, {"SFXOnOff", 1}}));
    EXPECT_EQ(next.OneStoreTxId(), (std::vector<std::string>{"tx-1", "tx-2"}));
}

// Compares whole files character by character, so indentation, key order and the absence of a
// final line break are part of the format. Integer map keys become JSON strings, as slot 2 shows.
TEST_F(UserDataStore, FilesHoldTheVersionAndLocaldataEnvelope) {
    DataManager& store = Store();
    store.SetQuickSlotData(2, 9002);
    EXPECT_EQ(ReadText(folder_ / "QuickSlotData.json"),
              "{\n"
              "  \"version\": 1,\n"
              "  \"localdata\": {\n"
              "    \"2\": 9002\n"
              "  }\n"
              "}");
    store.SetAppleUserId("apple.user");
    EXPECT_EQ(ReadText(folder_ / "AppleUserId.json"), "{\n  \"version\": 1,\n  \"localdata\": \"apple.user\"\n}");
    // Only the owner may read and write the file; every other permission bit must be clear.
    EXPECT_EQ(fs::status(folder_ / "AppleUserId.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    store.OnMessageReceived(100600, CachedText{"t1", "Hello"});
    EXPECT_EQ(ReadText(folder_ / "TextData.json"),
              "{\n  \"version\": 1,\n  \"localdata\": {\n    \"t1\": {\n      \"textId\": \"t1\",\n      \"text\": \"Hello\"\n    }\n  }\n}");
}

// Only a version below the one expected is outdated. Such a file is deleted without being read
// into the store, whereas version 7 loads normally.
TEST_F(UserDataStore, AnOlderVersionIsDiscardedAndAHigherOneAccepted) {
    WriteText(folder_ / "OptionData.json", R"({"version": 0, "localdata": {"BGMVolume": 10}})");
    Store().LoadOptionData();
    EXPECT_TRUE(Store().OptionDatas().empty());
    EXPECT_FALSE(fs::exists(folder_ / "OptionData.json"));

    WriteText(folder_ / "OptionData.json", R"({"version": 7, "localdata": {"BGMVolume": 10}})");
    Restart().LoadOptionData();
    EXPECT_EQ(Store().OptionDatas().at("BGMVolume"), 10);
}

// Whatever the damage, the outcome is the same: an error naming the file, the file deleted, an
// empty map, and a store that can save again.
TEST_F(UserDataStore, ADamagedFileIsLoggedDeletedAndReplacedByTheDefault) {
    // Half of the 40 characters ends inside the word "localdata", like a write that was cut off.
    const std::string full = R"({"version": 1, "localdata": {"0": 9001}})";
    // Besides broken JSON, the list has valid JSON of the wrong shape: no version, no content, an
    // array for a map, a key or version that is not a number, and numbers no integer can hold. The
    // last value is 2^63, one above the largest signed 64-bit integer.
    for (const std::string& text : {full.substr(0, full.size() / 2), std::string("not json"), std::string("[1, 2]"),
                                    std::string(R"({"localdata": {"0": 9001}})"), std::string(R"({"version": 1})"),
                                    std::string(R"({"version": 1, "localdata": [9001]})"),
                                    std::string(R"({"version": 1, "localdata": {"zero": 9001}})"),
                                    std::string(R"({"version": "one", "localdata": {}})"),
                                    std::string(R"({"version": 1e300, "localdata": {}})"),
                                    std::string(R"({"version": 1, "localdata": {"0": 1e300}})"),
                                    std::string(R"({"version": 1, "localdata": {"0": 9223372036854775808}})")}) {
        SCOPED_TRACE(text);
        WriteText(folder_ / "QuickSlotData.json", text);
        // A new capture for each round, so an error logged for an earlier text cannot satisfy this
        // round's check.
        engine::LogCapture log;
        DataManager& store = Restart();
        store.LoadQuickSlotData();
        EXPECT_TRUE(store.QuickSlotDatas().empty());
        EXPECT_FALSE(fs::exists(folder_ / "QuickSlotData.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuickSlotData.json"));
        // The next save writes a fresh envelope that loads again.
        store.SetQuickSlotData(1, 42);
        Restart().LoadQuickSlotData();
        EXPECT_EQ(Store().QuickSlotDatas(), (DataManager::QuickSlotMap{{1, 42}}));
    }
}

// Null content counts as "nothing stored" and not as damage, both for a plain string and for a
// map: the default is used, no damage is logged and the files stay.
TEST_F(UserDataStore, ANullContentIsTheDefaultAndTheFileIsKept) {
    WriteText(folder_ / "AppleUserId.json", R"({"version": 1, "localdata": null})");
    WriteText(folder_ / "QuickSlotData.json", R"({"version": 1, "localdata": null})");
    engine::LogCapture log;
    DataManager& store = Restart();
    store.LoadAppleUserId();
    store.LoadQuickSlotData();
    EXPECT_EQ(store.AppleUserId(), "");
    EXPECT_TRUE(store.QuickSlotDatas().empty());
    EXPECT_TRUE(fs::exists(folder_ / "QuickSlotData.json"));
    EXPECT_TRUE(fs::exists(folder_ / "AppleUserId.json"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "damaged"));
}

TEST_F(UserDataStore, AVersionGivenAsANumericTextConverts) {
    // Surrounding blanks and a leading plus sign are accepted, so " 7 " reads as 7 and "+2" as 2;
    // both are high enough to load.
    for (const char* version : {R"("1")", R"(" 7 ")", R"("+2")"}) {
        SCOPED_TRACE(version);
        WriteText(folder_ / "OptionData.json", std::string(R"({"version": )") + version + R"(, "localdata": {"SFXOnOff": 1}})");
        Restart().LoadOptionData();
        EXPECT_EQ(Store().OptionDatas().at("SFXOnOff"), 1);
    }
    // Below the version set's entry it is outdated, as a number would be.
    WriteText(folder_ / "OptionData.json", R"({"version": "0", "localdata": {"SFXOnOff": 1}})");
    Restart().LoadOptionData();
    EXPECT_TRUE(Store().OptionDatas().empty());
}

// The whole map is written on every save, so one text that cannot be put into JSON would block all
// later saves as well. Saving a good text after the bad one shows that it does not.
TEST_F(UserDataStore, AServerTextThatIsNotUtf8IsSavedAndLaterSavesStillWork) {
    DataManager& store = Store();
    store.OnMessageReceived(100600, CachedText{"bad", std::string("\xB0\xA1 text")});
    store.OnMessageReceived(100600, CachedText{"good", "fine"});
    DataManager& again = Restart();
    again.LoadTextData();
    ASSERT_EQ(again.TextDatas().size(), 2u);
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. It appears twice, once for
    // each of B0 and A1.
    EXPECT_EQ(again.TextDatas().at("bad").text, "\xEF\xBF\xBD\xEF\xBF\xBD text");  // each bad byte replaced
    EXPECT_EQ(again.TextDatas().at("good").text, "fine");
}

// These files can hold account identifiers, and a JSON parser's own message may quote the text it
// failed on. The log may therefore give only the file name and a position or a general reason.
TEST_F(UserDataStore, ADamagedFileNeverHasItsContentsLogged) {
    const std::string id = "001234.apple-user-secret";
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    // The first text ends inside a string, the second has extra characters after a complete
    // object, and the third is valid JSON whose key begins with digits but is not a number as a
    // whole.
    const std::vector<Case> cases = {
        {"AppleUserId.json", R"({"version": 1, "localdata": ")" + id, "at byte"},
        {"AppleUserId.json", R"({"version": 1, "localdata": ")" + id + R"(" })" + id, "at byte"},
        {"QuickSlotData.json", R"({"version": 1, "localdata": {")" + id + R"(": 1}})", "not the expected content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText(folder_ / c.file, c.text);
        engine::LogCapture log;
        DataManager& store = Restart();
        // Both loaders run in every round, though only one of the two files exists; the other
        // simply gives its default.
        store.LoadAppleUserId();
        store.LoadQuickSlotData();
        EXPECT_EQ(store.AppleUserId(), "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.file));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected));
        // Searches for a part of the identifier, so a message quoting only a fragment around it
        // would be caught too.
        EXPECT_FALSE(log.Contains("apple-user")) << "the file's contents reached the log";
        EXPECT_FALSE(fs::exists(folder_ / c.file));
    }
}

// A failed read says nothing about the content, which may be readable next time. The file is
// therefore kept, in contrast to a damaged one, which is deleted.
TEST_F(UserDataStore, AFileThatCannotBeReadIsKeptAndTheDefaultUsed) {
    // A folder where the file should be stands in for a device error.
    fs::create_directories(folder_ / "QuestBookmarkData.json");
    engine::LogCapture log;
    Store().LoadQuestBookmarkData();
    EXPECT_TRUE(Store().QuestBookmarkDatas().empty());
    EXPECT_TRUE(fs::exists(folder_ / "QuestBookmarkData.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
}

TEST_F(UserDataStore, AFileWhoseReadFailsIsKeptAndTheDefaultUsed) {
    // Opening this file succeeds and reading it fails with an input/output error.
    fs::create_symlink("/proc/self/mem", folder_ / "OptionData.json");
    engine::LogCapture log;
    Store().LoadOptionData();
    EXPECT_TRUE(Store().OptionDatas().empty());
    // Looks at the link itself, because fs::exists would follow it and report on the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "OptionData.json")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
}

// An absent file is the normal first start: each loader gives its empty default, and PrevIndex is
// -1 when no tab is open.
TEST_F(UserDataStore, MissingFilesGiveEmptyDefaults) {
    DataManager& store = Store();
    store.LoadTextData();
    store.LoadQuickSlotData();
    store.LoadSkillQuickSlotData();
    store.LoadQuestBookmarkData();
    store.LoadTabActiveData();
    store.LoadAppleUserId();
    store.LoadOptionData();
    EXPECT_TRUE(store.TextDatas().empty());
    EXPECT_TRUE(store.QuickSlotDatas().empty());
    EXPECT_TRUE(store.SkillQuickSlotDatas().empty());
    EXPECT_EQ(store.PrevIndex(), -1);
    EXPECT_EQ(store.AppleUserId(), "");
    EXPECT_TRUE(store.OptionDatas().empty());
}

// Every saved file needs an entry in the version set to supply the number for its envelope. The
// check comes before any writing, so no file is left behind.
TEST_F(UserDataStore, ASaveForAPathWithoutAVersionFailsAndWritesNothing) {
    EXPECT_THROW(Store().SaveData((folder_ / "Unknown.json").string(), std::vector<int>{1}), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder_ / "Unknown.json"));
}

TEST_F(UserDataStore, QuickSlotsKeepAnItemInOneSlot) {
    DataManager& store = Store();
    int events = 0;
    store.OnUpdateQuickSlot.Subscribe([&](const DataManager::QuickSlotMap& slots) {
        ++events;
        // Compares addresses: subscribers receive the store's own map and not a copy, so one who
        // wants to keep the state must copy it.
        EXPECT_EQ(&slots, &store.QuickSlotDatas());
    });
    store.SetQuickSlotData(0, 500);
    // Item 500 moves: placing it in slot 2 empties slot 0, so the same item never fills two slots.
    store.SetQuickSlotData(2, 500);
    EXPECT_EQ(store.QuickSlotDatas(), (DataManager::QuickSlotMap{{2, 500}}));
    store.SetQuickSlotData(1, 600);
    // The value -1 clears the slot and removes its entry from the map.
    store.SetQuickSlotData(1, -1);
    EXPECT_EQ(store.QuickSlotDatas(), (DataManager::QuickSlotMap{{2, 500}}));
    // One event for each of the four calls, including the move, which changes two slots but is
    // reported once.
    EXPECT_EQ(events, 4);

    // Automatic placement: the first free of 0, 1, 2; nothing with three in use or the item placed.
    store.SetQuickSlotData(0, 1);
    // Slots 0 and 2 are taken, so item 7 goes to slot 1. After that all three are in use, and
    // neither 8 nor the already placed 7 changes anything.
    store.SetQuickSlotDataAuto(7);
    EXPECT_EQ(store.QuickSlotDatas().at(1), 7);
    store.SetQuickSlotDataAuto(8);
    store.SetQuickSlotDataAuto(7);
    EXPECT_EQ(store.QuickSlotDatas().size(), 3u);
    EXPECT_EQ(store.QuickSlotDatas().count(8), 0u);
}

// SetTabActiveData toggles. With no tab open it opens the given one; with that tab open it closes
// it; with another open it closes the other and leaves the given one closed, so a second call is
// needed to open it.
TEST_F(UserDataStore, TabsKeepAtMostOneOpen) {
    DataManager& store = Store();
    std::vector<DataManager::TabMap> seen;
    // Copies each map as it arrives, since later changes would otherwise alter what was recorded.
    store.OnUpdateTabActiveData.Subscribe([&](const DataManager::TabMap& tabs) { seen.push_back(tabs); });
    store.AddTabActuveData(0, false);
    EXPECT_TRUE(seen.empty());
    store.SetTabActiveData(0);
    EXPECT_EQ(store.TabActiveDatas(), (DataManager::TabMap{{0, true}}));
    // Tab 0 is open, so this call closes it and enters tab 1 as closed, although 1 had never been
    // added.
    store.SetTabActiveData(1);
    EXPECT_EQ(store.TabActiveDatas(), (DataManager::TabMap{{0, false}, {1, false}}));
    store.SetTabActiveData(1);
    EXPECT_EQ(store.TabActiveDatas(), (DataManager::TabMap{{0, false}, {1, true}}));
    store.SetTabActiveData(1);
    EXPECT_EQ(store.TabActiveDatas(), (DataManager::TabMap{{0, false}, {1, false}}));
    // Four calls to SetTabActiveData, four events; adding a tab raised none.
    EXPECT_EQ(seen.size(), 4u);
    // Tab 1 already has an entry from the calls above, and adding a number twice is an error, not
    // an overwrite.
    EXPECT_THROW(store.AddTabActuveData(1, true), std::invalid_argument);

    store.SetTabActiveData(0);
    DataManager& next = Restart();
    next.LoadTabActiveData();
    EXPECT_EQ(next.PrevIndex(), 0);
}

// Adding a bookmark that is present or removing one that is absent must neither raise the event
// nor rewrite the file.
TEST_F(UserDataStore, BookmarksAndOptionsRaiseOnlyOnChange) {
    DataManager& store = Store();
    int bookmarkEvents = 0;
    int optionEvents = 0;
    store.OnUpdateQuestBookmark.Subscribe([&](const std::vector<int>&) { ++bookmarkEvents; });
    store.OnUpdateOptionData.Subscribe([&](const DataManager::OptionMap&) { ++optionEvents; });

    store.AddQuestBookmarkData(5);
    // Compared below: an unchanged time shows that the two calls without effect did not write the
    // file.
    const auto written = fs::last_write_time(folder_ / "QuestBookmarkData.json");
    store.AddQuestBookmarkData(5);
    store.RemoveQuestBookmarkData(6);
    EXPECT_EQ(bookmarkEvents, 1);
    EXPECT_EQ(fs::last_write_time(folder_ / "QuestBookmarkData.json"), written);
    // Clearing deletes the file instead of saving an empty list.
    store.ClearQuestBookmarkData();
    EXPECT_EQ(bookmarkEvents, 2);
    EXPECT_FALSE(fs::exists(folder_ / "QuestBookmarkData.json"));

    // Reading an unknown option has a side effect: it is entered as 0, saved and announced. The
    // later read finds it, so the event count stays at 1.
    EXPECT_EQ(store.GetOptionData("SFXOnOff"), 0);
    EXPECT_EQ(store.OptionDatas().at("SFXOnOff"), 0);
    EXPECT_EQ(store.GetOptionData("SFXOnOff"), 0);
    EXPECT_EQ(optionEvents, 1);
    EXPECT_TRUE(fs::exists(folder_ / "OptionData.json"));
}

// Clearing covers what belongs to the user and deletes the Apple id's file. The server texts and
// the store transaction ids have to survive it.
TEST_F(UserDataStore, ClearingTheUserDataKeepsTextsAndTransactionIds) {
    DataManager& store = Store();
    store.SetQuickSlotData(0, 1);
    store.AddQuestBookmarkData(2);
    store.SetOptionData("BGMOnOff", 1);
    store.SetAppleUserId("apple");
    store.SetTxIdData({"tx"});
    store.OnMessageReceived(100600, CachedText{"a", "b"});
    store.ClearUserData();
    EXPECT_TRUE(store.QuickSlotDatas().empty());
    EXPECT_TRUE(store.QuestBookmarkDatas().empty());
    EXPECT_TRUE(store.OptionDatas().empty());
    EXPECT_TRUE(store.SkillQuickSlotDatas().empty());
    EXPECT_EQ(store.AppleUserId(), "");
    EXPECT_FALSE(fs::exists(folder_ / "AppleUserId.json"));
    EXPECT_EQ(store.OneStoreTxId().size(), 1u);
    EXPECT_EQ(store.TextDatas().size(), 1u);
}

TEST_F(UserDataStore, MetalColoursComeFromThePackagedList) {
    DataManager& store = Store();
    // Before loading, the list is an empty optional and not an empty list, and a lookup gives null
    // instead of failing.
    EXPECT_FALSE(store.MetalColors().has_value());
    EXPECT_EQ(store.GetMetalColor(13), nullptr);
    store.LoadMetalColor();
    ASSERT_TRUE(store.MetalColors().has_value());
    const auto* copper = store.GetMetalColor(13);
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->code, 13);
    EXPECT_GT(copper->mainColor.a, 0.0f);
    EXPECT_EQ(store.GetMetalColor(99999), nullptr);
}

// SaveData throws for a file without an entry in the version set, so a name lost from the packaged
// list would break the saving of that file.
TEST_F(UserDataStore, ThePackagedVersionSetNamesEveryFile) {
    std::vector<std::string> names;
    for (const auto& entry : Store().LocalDataVersions()) names.push_back(entry.localDataName);
    for (const char* name : {"TextData", "QuickSlotData", "SkillQuickSlotData", "QuestBookmarkData", "TabActiveData",
                             "OptionData", "OneStoreBillingTxId", "AppleUserId"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(UserDataStore, TextsComeFromTheCacheOrTheServerAndTheFirstAnswerIsKept) {
    DataManager& store = Store();
    ScriptedTexts server;
    store.SetTextRequester(&server);
    store.OnMessageReceived(100600, CachedText{"known", "cached text"});
    // A cached text gives a task that is complete on return, without going to the server or
    // waiting for the main thread.
    auto cached = store.LoadText("known");
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_EQ(cached.Result(), "cached text");
    EXPECT_TRUE(server.requested.empty());

    auto first = store.LoadText("new");
    auto second = store.LoadText("new");
    // The second call does not join the first: until an answer is cached, each call sends its own
    // request.
    ASSERT_EQ(server.requested, (std::vector<std::string>{"new", "new"}));
    server.sources[0].SetResult(CachedText{"new", "first answer"});
    server.sources[1].SetResult(CachedText{"new", "second answer"});
    // The continuations of LoadText run on the main thread's queue, so the results appear only
    // after it has been drained.
    engine::MainThread::DrainForTests();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), "first answer");
    // Each caller gets the answer to its own request, while the cache keeps the one that came
    // first. An answer for an id already cached does not replace it.
    EXPECT_EQ(second.Result(), "second answer");
    EXPECT_EQ(store.TextDatas().at("new").text, "first answer");

    // Other codes and answers without a record are ignored.
    store.OnMessageReceived(100601, CachedText{"other", "x"});
    store.OnMessageReceived(100600, std::nullopt);
    EXPECT_EQ(store.TextDatas().count("other"), 0u);
}

// Both a failed request and an answer without a record end in a faulted task, so a caller must
// expect an exception in either case. Nothing is cached, which leaves a later call free to ask
// again.
TEST_F(UserDataStore, ATextRequestThatFailsOrCarriesNoRecordCachesNothing) {
    DataManager& store = Store();
    ScriptedTexts server;
    store.SetTextRequester(&server);
    auto timedOut = store.LoadText("a");
    server.sources[0].SetException(std::make_exception_ptr(std::runtime_error("time-out")));
    auto empty = store.LoadText("b");
    server.sources[1].SetResult(std::nullopt);
    engine::MainThread::DrainForTests();
    EXPECT_TRUE(timedOut.IsFaulted());
    EXPECT_TRUE(empty.IsFaulted());
    EXPECT_TRUE(store.TextDatas().empty());
}
