// Every seed under fuzz/corpus/<target>/ run through its fuzz target, in every build: an
// input that once made a target crash or trip a sanitizer stays fixed once its seed is kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "targets/FuzzTargets.hpp"

namespace fs = std::filesystem;

namespace zelk_fuzz {
// Names the target in test output instead of dumping its bytes.
void PrintTo(const NamedTarget& target, std::ostream* os) { *os << target.name; }
}  // namespace zelk_fuzz

namespace {

std::vector<fs::path> Seeds(std::string_view target) {
    std::vector<fs::path> seeds;
    const fs::path folder = fs::path(ZELK_SOURCE_DIR) / "fuzz" / "corpus" / std::string(target);
    if (!fs::is_directory(folder)) return seeds;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CorpusReplay : public ::testing::TestWithParam<zelk_fuzz::NamedTarget> {};

}  // namespace

TEST_P(CorpusReplay, EverySeedRunsThroughItsTarget) {
    const auto seeds = Seeds(GetParam().name);
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const std::vector<uint8_t> input = ReadAll(seed);
        EXPECT_EQ(GetParam().run(input.data(), input.size()), 0);
    }
    // The empty input as well.
    EXPECT_EQ(GetParam().run(nullptr, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(zelk_fuzz::AllTargets().begin(), zelk_fuzz::AllTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });
