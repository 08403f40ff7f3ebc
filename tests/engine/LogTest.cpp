/*
 * Tests the capture of log lines and the way exceptions are logged. Lines are written straight
 * through spdlog, and a LogCapture that is alive at that moment records them with their level.
 * Captures can be nested, and each records for exactly as long as it exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/Log.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(LogCaptureTest, RecordsEachLineWithItsLevelFromAnyThread) {
    LogCapture capture;
    spdlog::info("first {}", 1);
    spdlog::warn("second");
    // Joining at once puts the third line after the other two, so the checks by index below are
    // reliable.
    std::thread([] { spdlog::error("third"); }).join();

    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "first 1");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "third"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "third"));
}

TEST(LogCaptureTest, StopsRecordingWhenDestroyed) {
    // Declared outside the block because the lines must be copied out before outer is destroyed.
    std::vector<engine::LogLine> seen;
    {
        LogCapture outer;
        {
            LogCapture inner;
            spdlog::info("both");
        }
        // Ending the inner capture must not cut off the outer one, which goes on to record this
        // second line.
        spdlog::info("outer only");
        seen = outer.Lines();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, "outer only");
}

TEST(LogExceptionTest, WritesTheMessageThenTheStackTraceAsTwoErrorEntries) {
    LogCapture capture;
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        // current_exception() gives the active exception only while it is being handled, so the
        // call has to sit inside the catch block.
        engine::LogException(std::current_exception(), "the test");
    }
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "boom");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_NE(lines[1].text.find("in the test"), std::string::npos);
    EXPECT_NE(lines[1].text.find("at "), std::string::npos);
}

}  // namespace
