/*
 * Checks file reading, atomic replacing and the choice of the data folder against the real file
 * system. Tests work in a temporary folder that is removed when they end, and look at permissions
 * and directory entries as well as content, so leftovers of a failed write show up.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "EngineTestFixture.hpp"

namespace {

using enginetest::TempFolder;

// The mask keeps the nine permission bits and drops the file type, so the result compares directly
// with values such as 0644.
unsigned Mode(const std::filesystem::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

std::size_t EntriesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(WriteFileAtomicTest, ReplacesTheFileAndSetsItsPermissions) {
    TempFolder tmp;
    // The folder "sub" does not exist yet; the write has to create it.
    auto file = tmp.Path() / "sub" / "data.json";
    engine::WriteFileAtomic(file, "first");
    EXPECT_EQ(engine::ReadFile(file).value(), "first");
    EXPECT_EQ(Mode(file), 0644u);

    // The length 7 is given because the text holds a null byte: 3 + 1 + 3 characters. Without it
    // the string would stop at "sec".
    engine::WriteFileAtomic(file, std::string("sec\0ond", 7), /*ownerOnly=*/true);
    EXPECT_EQ(engine::ReadFile(file).value(), std::string("sec\0ond", 7));
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(EntriesIn(file.parent_path()), 1u) << "no temporary file is left behind";
}

TEST(WriteFileAtomicTest, AFailedWriteThrowsAndKeepsThePreviousContent) {
    TempFolder tmp;
    auto target = tmp.Path() / "taken";
    std::filesystem::create_directory(target);  // a folder where the file should go: rename fails
    std::ofstream(target / "keep") << "kept";
    EXPECT_THROW(engine::WriteFileAtomic(target, "new"), std::system_error);
    EXPECT_EQ(engine::ReadFile(target / "keep").value(), "kept");
    // The one entry is the folder "taken" itself.
    EXPECT_EQ(EntriesIn(tmp.Path()), 1u) << "the temporary file was removed";
}

TEST(FilesTest, ReadsAndDeletesWithoutFailingOnMissingFiles) {
    TempFolder tmp;
    EXPECT_FALSE(engine::ReadFile(tmp.Path() / "none").has_value());
    EXPECT_FALSE(engine::FileExists(tmp.Path() / "none"));
    EXPECT_FALSE(engine::DeleteFile(tmp.Path() / "none"));
    engine::WriteFileAtomic(tmp.Path() / "f", "x");
    EXPECT_TRUE(engine::FileExists(tmp.Path() / "f"));
    EXPECT_TRUE(engine::DeleteFile(tmp.Path() / "f"));
}

TEST(DataFolderTest, IsCreatedOnFirstUseAndDefaultsToTheXdgDataFolder) {
    TempFolder tmp;
    auto folder = tmp.Path() / "a" / "b";
    engine::DataFolder::SetForTests(folder);
    // Setting the path creates nothing; the call to Path() below does.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(engine::DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid after setenv. The test puts
    // the value back at the end, or unsets the variable if there was none.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", tmp.Path().c_str(), 1);
    EXPECT_EQ(engine::DataFolder::DefaultPath(), tmp.Path() / "zelk");
    // A relative path is not accepted in this variable, so the default under the home folder is
    // used instead.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(engine::DataFolder::DefaultPath().string().find("/.local/share/zelk"), std::string::npos);
    if (saved) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    engine::DataFolder::Reset();
}

// Both paths exist but yield no content: one is a folder, the other fails during the read and not
// at opening. Either way the result is empty, with no exception and no partial text.
TEST(FilesTest, AFileThatCannotBeReadGivesNothing) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp.Path() / "folder");
    // "/proc/self/mem" opens, then fails to read at its start with an input/output error.
    for (const std::filesystem::path& path : {tmp.Path() / "folder", std::filesystem::path("/proc/self/mem")}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(engine::ReadFile(path).has_value());
    }
}

}  // namespace
