#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::SettingsStore;
using enginetest::TempFolder;

TEST(SettingsStoreTest, KeepsStringsIntsAndFloatsAcrossInstances) {
    TempFolder tmp;
    auto file = tmp.Path() / "settings.json";
    {
        SettingsStore store(file);
        store.SetString("name", "하나");
        store.SetInt("SocialType", 2);
        store.SetFloat("volume", 0.5f);
        store.SetInt("UserId", 7);
        store.DeleteKey("UserId");
    }
    SettingsStore again(file);
    EXPECT_EQ(again.GetString("name"), "하나");
    EXPECT_EQ(again.GetInt("SocialType", -1), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(again.HasKey("UserId"));
    EXPECT_EQ(again.GetInt("UserId", -1), -1);

    struct stat st {};
    stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SettingsStoreTest, AValueReadAsAnotherTypeGivesTheDefault) {
    TempFolder tmp;
    SettingsStore store(tmp.Path() / "s.json");
    store.SetString("k", "12");
    store.SetFloat("f", 1.0f);
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("f", "none"), "none");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    SettingsStore reread(tmp.Path() / "s.json");
    EXPECT_FLOAT_EQ(reread.GetFloat("f", 9.0f), 1.0f) << "a whole float stays a float on disk";
}

TEST(SettingsStoreTest, AnUnreadableFileStartsEmptyAndIsLogged) {
    TempFolder tmp;
    auto file = tmp.Path() / "s.json";
    std::ofstream(file) << "{ not json";
    engine::LogCapture capture;
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "cannot be read"));
    store.SetInt("a", 1);
    EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

TEST(SettingsStoreTest, TheInstanceLivesInTheDataFolder) {
    TempFolder tmp;
    engine::DataFolder::SetForTests(tmp.Path());
    SettingsStore::ResetForTests();
    SettingsStore::Instance().SetInt("SocialType", 1);
    EXPECT_TRUE(engine::FileExists(tmp.Path() / "settings.json"));
    SettingsStore::ResetForTests();
    EXPECT_EQ(SettingsStore::Instance().GetInt("SocialType"), 1);
    SettingsStore::ResetForTests();
    engine::DataFolder::Reset();
}

}  // namespace
