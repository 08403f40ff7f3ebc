// Every class of the model, default-constructed, against its JSON written by hand from the
// field tables: "$type" first, own fields before inherited ones, null versus "" / [] / {}.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GoldenDefaultCases.hpp"

namespace {

using namespace authoring_test;
using golden::Case;

// Joins the parts of the table into one list that the tests walk, comparing each class's output
// with the fixture entry of the same key. Copying the cases is cheap, as they hold only pointers.
std::vector<Case> AllCases() {
    std::vector<Case> all;
    for (auto part : {golden::ValueCases(), golden::QuestCases(), golden::CombatCases(), golden::ItemCases()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(GoldenDefaults, EveryClassWritesItsDefaultsInFieldOrder) {
    const Json golden = LoadFixture("defaults.json");
    for (const auto& c : AllCases()) {
        SCOPED_TRACE(c.key);
        // Stops at a missing key, because at() below would throw.
        ASSERT_TRUE(golden.contains(c.key));
        EXPECT_EQ(Text(c.writeDefault()), Text(golden.at(c.key)));
    }
}

// The fixture text is the input here, so a field lost in reading shows up as a difference from
// that same text.
TEST(GoldenDefaults, EveryGoldenReadsBackToTheSameTextAlsoThroughItsFamilyBase) {
    const Json golden = LoadFixture("defaults.json");
    for (const auto& c : AllCases()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Text(c.readAndWrite(golden.at(c.key))), Text(golden.at(c.key)));
        EXPECT_EQ(Text(c.readAsFamilyAndWrite(golden.at(c.key))), Text(golden.at(c.key)));
    }
}

TEST(GoldenDefaults, FixtureAndCasesCoverTheSameClasses) {
    const Json golden = LoadFixture("defaults.json");
    std::set<std::string> keys;
    // insert() reports false for a key already present, which catches duplicates that the set
    // comparison below would hide.
    for (const auto& c : AllCases()) EXPECT_TRUE(keys.insert(c.key).second) << c.key;
    std::set<std::string> fixtureKeys;
    for (const auto& [key, value] : golden.items()) fixtureKeys.insert(key);
    EXPECT_EQ(keys, fixtureKeys);
}

}  // namespace
