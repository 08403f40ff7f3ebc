/*
 * Checks an opener that only records links and one that starts a desktop program with the link as
 * its argument. LastPid tells how the latter went: above 0 when a process was started, -1 when the
 * link was refused or the program could not be run. Using "touch" as the program makes the
 * received argument visible as a file name.
 */
#include "engine/platform/LinkOpener.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

TEST(LinkOpener, RecordingOpenerKeepsLinksInOrder) {
    RecordingLinkOpener opener;
    opener.OpenUrl("market://details?id=com.quorlo.quellvorn");
    opener.OpenUrl("https://example.org/");
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"market://details?id=com.quorlo.quellvorn", "https://example.org/"}));
}

TEST(LinkOpener, LinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("zelk-link-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    // With "touch" as the opener, a shell would split this at the blank and the semicolon and
    // run a second command; spawned directly it names exactly one file.
    std::string link = (dir / "a b;touch injected").string();
    DesktopLinkOpener opener("touch");
    opener.OpenUrl(link);
    ASSERT_GT(opener.LastPid(), 0);
    // The child runs alongside the test, so the file may appear after OpenUrl has returned. The
    // wait ends as soon as it does, or after 500 * 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(link); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(link));
    EXPECT_FALSE(fs::exists(dir / "a"));
    // A split command would have made this file in the working directory, hence the relative path.
    EXPECT_FALSE(fs::exists("injected"));
    fs::remove_all(dir);
}

TEST(LinkOpener, ALinkThatLooksLikeAnOptionIsRefused) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("zelk-link-opt-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    fs::path file = dir / "f";
    LogCapture log;
    DesktopLinkOpener opener("touch");
    opener.OpenUrl("--reference=" + file.string());  // an option to "touch", not a file to make
    EXPECT_EQ(opener.LastPid(), -1) << "nothing started";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Open link refused"));
    opener.OpenUrl(file.string());
    EXPECT_GT(opener.LastPid(), 0) << "an ordinary link still opens";
    // Gives the child time to make its file, so that the folder is not removed while it is still
    // at work.
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fs::remove_all(dir);
}

TEST(LinkOpener, MissingOpenerProgramFailsWithoutThrowing) {
    DesktopLinkOpener opener("zelk-no-such-opener-program");
    opener.OpenUrl("https://example.org/");
    EXPECT_EQ(opener.LastPid(), -1);
}

}  // namespace
}  // namespace engine
