/*
 * Checks file and directory operations on real files in a temporary folder that is set as the
 * application data path. The folder name holds the process id and the test name, so parallel runs
 * stay apart. With the last argument true, paths are resolved against that base and may not leave
 * it; with false they are joined without it. The last test handles only strings and checks how the
 * data path is trimmed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

#include "foundation/manager/FileReadWriteManager.hpp"
#include "foundation/util/StaticFuncPath.hpp"

using Zelk::Common::Manager::FileReadWriteManager;
using Zelk::Common::Util::StaticFuncPath;

namespace fs = std::filesystem;

namespace {

class FileReadWriteManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("frwm-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id and test name may have left.
        fs::remove_all(base);
        fs::create_directories(base);
        // The path is shared by the whole process, which is why TearDown sets it back to empty.
        StaticFuncPath::SetApplicationDataPath(base.string());
    }
    void TearDown() override {
        StaticFuncPath::SetApplicationDataPath("");
        fs::remove_all(base);
        if (FileReadWriteManager::IsCreated()) {
            FileReadWriteManager::Instance().Dispose();
        }
    }
    FileReadWriteManager& files() { return FileReadWriteManager::Instance(); }
    fs::path base;
};

TEST_F(FileReadWriteManagerTest, FullPathsJoinWithOneSlash) {
    // A blank name, empty or only spaces, counts as no name and adds no slash. In the last case
    // expected stays empty, because the base is known only at run time and the loop builds the
    // value.
    const struct { const char* path; const char* name; bool withBase; std::string expected; } cases[] = {
        {"data/files", "a.txt", false, "data/files/a.txt"},
        {"data/files/", "a.txt", false, "data/files/a.txt"},
        {"data/files", "", false, "data/files"},
        {"data/files", "  ", false, "data/files"},
        {"data/files", "a.txt", true, ""},
    };
    for (const auto& c : cases) {
        const std::string expected = c.withBase ? base.string() + "/data/files/a.txt" : c.expected;
        EXPECT_EQ(files().GetFullPath(c.path, c.name, c.withBase), expected) << c.path << " + " << c.name;
    }
}

TEST_F(FileReadWriteManagerTest, PathsThatClimbOutOfTheirFolderAreRefused) {
    // With the base, the result may not lie outside it: in saves/../.. the first step up reaches
    // the base and the second its parent. Without the base, the name may not leave its path, and
    // an empty path is refused too.
    const struct { const char* path; const char* name; bool withBase; } refused[] = {
        {"../elsewhere", "a.txt", true}, {"/etc", "passwd", true}, {"saves/../..", "", true},
        {"saves", "../a.txt", false},    {"saves", "/etc/passwd", false}, {"", "a.txt", false},
    };
    for (const auto& r : refused) {
        EXPECT_THROW(files().GetFullPath(r.path, r.name, r.withBase), std::invalid_argument) << r.path << " + " << r.name;
        // Writing has to refuse the same input before it touches the disk.
        EXPECT_THROW(files().WriteFile(r.path, r.name, "x", r.withBase), std::invalid_argument);
    }
    // The forms that take one full path need the same check; an existing file outside the base
    // must give an exception, not true.
    EXPECT_THROW(files().IsExistFile("/etc/passwd", true), std::invalid_argument);
    EXPECT_THROW(files().CopyFile((base / "a").string(), "/tmp/escaped", true), std::invalid_argument);
    // Inside stays allowed, also through a ".." that does not leave.
    EXPECT_NO_THROW(files().GetFullPath("saves/../other", "a.txt", true));
}

TEST_F(FileReadWriteManagerTest, WritesReadsAndDeletesFilesUnderTheBase) {
    EXPECT_FALSE(files().ReadFile("saves", "slot.json", true).has_value());
    EXPECT_FALSE(files().IsExistFile("saves", "slot.json", true));

    // Nothing has created saves yet, so WriteFile has to make the folder itself.
    EXPECT_TRUE(files().WriteFile("saves", "slot.json", "first", true));
    EXPECT_TRUE(files().WriteFile("saves", "slot.json", "second", true));  // replaces
    EXPECT_EQ(files().ReadFile("saves", "slot.json", true), "second");
    EXPECT_TRUE(fs::is_regular_file(base / "saves/slot.json"));
    // An absolute path is accepted as long as it lies under the base.
    EXPECT_TRUE(files().IsExistFile((base / "saves/slot.json").string(), true));

    files().DeleteFile("saves", "slot.json", true);
    EXPECT_FALSE(files().IsExistFile("saves", "slot.json", true));
    files().DeleteFile("saves", "slot.json", true);  // already gone: nothing
}

TEST_F(FileReadWriteManagerTest, CopyNeedsASourceAndReplacesTheTarget) {
    EXPECT_FALSE(files().CopyFile("in", "missing.txt", "out", "copy.txt", true));
    // A copy without a source must not leave the target folder behind.
    EXPECT_FALSE(fs::exists(base / "out"));

    files().WriteFile("in", "a.txt", "payload", true);
    files().CreateDirectory("out", true);
    EXPECT_TRUE(files().CopyFile("in", "a.txt", "out", "copy.txt", true));
    EXPECT_EQ(files().ReadFile("out", "copy.txt", true), "payload");
    files().WriteFile("in", "a.txt", "newer", true);
    EXPECT_TRUE(files().CopyFile((base / "in/a.txt").string(), (base / "out/copy.txt").string(), true));
    EXPECT_EQ(files().ReadFile("out", "copy.txt", true), "newer");
}

TEST_F(FileReadWriteManagerTest, CopyReplacesTheTargetWholeInsteadOfRewritingItInPlace) {
    files().WriteFile("in", "a.txt", "new", true);
    files().WriteFile("out", "copy.txt", "old", true);
    // A second name for the old target shows whether its bytes were rewritten in place.
    fs::create_hard_link(base / "out/copy.txt", base / "out/old-link.txt");
    EXPECT_TRUE(files().CopyFile("in", "a.txt", "out", "copy.txt", true));
    EXPECT_EQ(files().ReadFile("out", "copy.txt", true), "new");
    // The link still names the old file, so copy.txt now names another one. Writing in place would
    // make both read "new".
    EXPECT_EQ(files().ReadFile("out", "old-link.txt", true), "old");
}

TEST_F(FileReadWriteManagerTest, ACopyWhoseSourceCannotBeReadFailsAndKeepsTheTarget) {
    files().WriteFile("out", "copy.txt", "old", true);
    fs::create_directories(base / "in");
    // Reading starts at address 0 of the process's memory, which is normally not mapped, so the
    // error comes only after a successful open.
    fs::create_symlink("/proc/self/mem", base / "in/a.txt");  // opens, then fails to read
    // A missing source gives false, but one that fails during the read throws.
    EXPECT_THROW(files().CopyFile("in", "a.txt", "out", "copy.txt", true), std::system_error);
    // The old text is still there, so the target was not truncated before the source had been
    // read.
    EXPECT_EQ(files().ReadFile("out", "copy.txt", true), "old");
}

TEST_F(FileReadWriteManagerTest, DirectoriesAreCreatedWithParentsAndDeletedWhole) {
    files().CreateDirectory("a/b/c", true);
    files().CreateDirectory("a/b/c", true);  // exists: nothing
    EXPECT_TRUE(files().IsExistDirectory("a/b/c", true));
    files().WriteFile("a/b", "inside.txt", "x", true);
    // The folder is not empty: b, with c and inside.txt in it, goes too.
    files().DeleteDirectory("a", true);
    EXPECT_FALSE(files().IsExistDirectory("a", true));
    files().DeleteDirectory("a", true);  // missing: nothing
    EXPECT_TRUE(fs::is_directory(base));
}

// Needs no fixture, as the paths are only text and need not exist.
TEST(StaticFuncPathTest, DropsEveryAssetsSegmentAndEndsWithASlash) {
    StaticFuncPath::SetApplicationDataPath("/opt/game/Assets");
    EXPECT_EQ(StaticFuncPath::GetApplicationDataPathExceptAssets(), "/opt/game/");
    // Both Assets segments go, wherever they stand, and the slash at the end is not doubled.
    StaticFuncPath::SetApplicationDataPath("/opt/Assets/game/Assets/");
    EXPECT_EQ(StaticFuncPath::GetApplicationDataPathExceptAssets(), "/opt/game/");
    StaticFuncPath::SetApplicationDataPath("/opt/game");
    EXPECT_EQ(StaticFuncPath::GetApplicationDataPathExceptAssets(), "/opt/game/");
    // Without a fixture the shared path has to be cleared by hand, or it would carry over to later
    // tests.
    StaticFuncPath::SetApplicationDataPath("");
}

}  // namespace
