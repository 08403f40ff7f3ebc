/*
 * Tests a store of typed settings kept in a JSON file. Setters change the values in memory and
 * write the file at once, and a second store on the same path shows what reached the disk. A value
 * read as another type, or not there, gives the caller's default. If the existing file cannot be
 * read, the store works in memory only and leaves the file alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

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
        // The key is set and then deleted, so the new instance must show neither the key nor its
        // old value 7.
        store.DeleteKey("UserId");
    }
    SettingsStore again(file);
    EXPECT_EQ(again.GetString("name"), "하나");
    EXPECT_EQ(again.GetInt("SocialType", -1), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(again.HasKey("UserId"));
    EXPECT_EQ(again.GetInt("UserId", -1), -1);

    // Zero-initialised, so if stat fails the mode stays 0 and the check below fails instead of
    // reading garbage.
    struct stat st {};
    stat(file.c_str(), &st);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SettingsStoreTest, AValueReadAsAnotherTypeGivesTheDefault) {
    TempFolder tmp;
    SettingsStore store(tmp.Path() / "s.json");
    // Types are not converted: the text "12" is not parsed into 12, and the float 1.0 is not read
    // as the int 1.
    store.SetString("k", "12");
    store.SetFloat("f", 1.0f);
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("f", "none"), "none");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    SettingsStore reread(tmp.Path() / "s.json");
    // If 1.0 were written as 1, it would come back as an int and this read would give the default
    // 9.0.
    EXPECT_FLOAT_EQ(reread.GetFloat("f", 9.0f), 1.0f) << "a whole float stays a float on disk";
}

TEST(SettingsStoreTest, AFileThatCannotBeReadIsLoggedAndNeverOverwritten) {
    struct Case {
        const char* name;
        // Puts the unreadable thing at the path before the store opens it; expectUntouched then
        // checks that the same thing is still there.
        std::function<void(const std::filesystem::path&)> make;
        std::function<void(const std::filesystem::path&)> expectUntouched;
    };
    const std::string damaged = R"({"AccessToken": "secret-token-1234", )";
    // The three cases fail at different points: the text can be read but not parsed, a folder
    // cannot be read as a file, and the link opens but reading from its start gives an error.
    const std::vector<Case> cases = {
        {"damaged text", [&](const auto& file) { std::ofstream(file) << damaged; },
         [&](const auto& file) { EXPECT_EQ(engine::ReadFile(file).value_or(""), damaged); }},
        {"a folder in its place", [](const auto& file) { std::filesystem::create_directory(file); },
         [](const auto& file) { EXPECT_TRUE(std::filesystem::is_directory(file)); }},
        {"a device error", [](const auto& file) { std::filesystem::create_symlink("/proc/self/mem", file); },
         [](const auto& file) { EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(file))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        auto file = tmp.Path() / "s.json";
        c.make(file);
        // Starts before the store is built, so that errors logged by the constructor are caught.
        engine::LogCapture capture;
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("AccessToken"));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot be read"));
        EXPECT_FALSE(capture.Contains("secret")) << "the contents are never logged";
        // Setting, deleting and saving explicitly are each a chance to write the file, and none of
        // them may do so here.
        store.SetInt("a", 1);
        store.DeleteKey("a");
        store.SetInt("b", 2);
        store.Save();
        EXPECT_EQ(store.GetInt("b"), 2) << "changes stay in memory";
        c.expectUntouched(file);
    }
}

TEST(SettingsStoreTest, TheInstanceLivesInTheDataFolder) {
    TempFolder tmp;
    engine::DataFolder::SetForTests(tmp.Path());
    // The folder is set first and the instance dropped second, so the next Instance() call opens
    // its file in the temporary folder.
    SettingsStore::ResetForTests();
    SettingsStore::Instance().SetInt("SocialType", 1);
    EXPECT_TRUE(engine::FileExists(tmp.Path() / "settings.json"));
    // Dropping the instance makes the next read come from the disk and not from memory.
    SettingsStore::ResetForTests();
    EXPECT_EQ(SettingsStore::Instance().GetInt("SocialType"), 1);
    // Instance and folder are both reset so that later tests do not use a path in a folder that
    // has been removed.
    SettingsStore::ResetForTests();
    engine::DataFolder::Reset();
}

}  // namespace
