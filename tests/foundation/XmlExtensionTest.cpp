/*
 * Tests typed reading of XML attributes and an integer range that can be walked in either
 * direction. One sample element carries both good and bad values, so the same attribute may
 * succeed for one type and fail for another. The fixture parses it again for every test, and a
 * failed conversion must raise an error instead of giving a default.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/extension/XmlExtension.hpp"
#include "foundation/extensions/IntRange.hpp"

using Quorlo::Common::Extensions::IntRange;
using Zelk::Common::Extension::XmlExtension;
using Zelk::Common::Extension::XmlExtensionError;

namespace xmltest {
enum class Facing { Left = 0, Right = 1 };
// Lists the names for the enum reader. It stands in the enum's own namespace, where
// argument-dependent lookup can find it; the unnamed parameter only selects the overload.
constexpr std::array<std::pair<std::string_view, Facing>, 2> EnumMembers(Facing) {
    return {{{"Left", Facing::Left}, {"Right", Facing::Right}}};
}
}  // namespace xmltest

namespace {

class XmlExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In a raw string the \n inside the element is a backslash and a letter, not a line break.
        // GetText is expected to turn it into a real one.
        ASSERT_TRUE(doc.load_string(
            R"(<npc id=" 42" neg="-3" big="4294967295" tiny="255" over="256" speed="1.5" on="True" off=" false "
                    label="none" title="Chief" facing="right" code="1" bad="12a" empty="">first\nsecond</npc>)"));
        e = doc.child("npc");
    }
    pugi::xml_document doc;
    // A light handle into doc, valid only while doc lives and is not loaded again.
    pugi::xml_node e;
};

TEST_F(XmlExtensionTest, ReadsTypedAttributes) {
    EXPECT_EQ(XmlExtension::GetInt(e, "id"), 42);
    EXPECT_EQ(XmlExtension::GetInt(e, "neg"), -3);
    EXPECT_EQ(XmlExtension::GetUInt(e, "big"), 4294967295u);
    EXPECT_EQ(XmlExtension::GetByte(e, "tiny"), 255);
    EXPECT_FLOAT_EQ(XmlExtension::GetFloat(e, "speed"), 1.5f);
    EXPECT_TRUE(XmlExtension::GetBool(e, "on"));
    EXPECT_FALSE(XmlExtension::GetBool(e, "off"));
    // The word "none" stands for an empty string, so label reads the same as the empty attribute.
    EXPECT_EQ(XmlExtension::GetString(e, "label"), "");
    EXPECT_EQ(XmlExtension::GetString(e, "title"), "Chief");
    EXPECT_EQ(XmlExtension::GetString(e, "empty"), "");
    EXPECT_EQ(XmlExtension::GetText(e), "first\nsecond");
    // Without a third attribute name, z is 0.
    EXPECT_EQ(XmlExtension::GetVector3(e, "id", "neg"), engine::Vector3(42, -3, 0));
    EXPECT_EQ(XmlExtension::GetVector3(e, "neg", "id", "tiny"), engine::Vector3(-3, 42, 255));
    // Names match regardless of case: "right" finds Right. The next line reads the numeric form,
    // "1".
    EXPECT_EQ(XmlExtension::GetEnum<xmltest::Facing>(e, "facing"), xmltest::Facing::Right);
    EXPECT_EQ(XmlExtension::GetEnum<xmltest::Facing>(e, "code"), xmltest::Facing::Right);
}

TEST_F(XmlExtensionTest, MissingOrMalformedAttributesRaise) {
    EXPECT_THROW(XmlExtension::GetInt(e, "absent"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetString(e, "absent"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetInt(e, "bad"), XmlExtensionError);
    // 4294967295 fits the unsigned reader above but exceeds the int range, so it must raise and
    // not wrap to -1.
    EXPECT_THROW(XmlExtension::GetInt(e, "big"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetUInt(e, "neg"), XmlExtensionError);
    // 256 is one above the largest byte, 255.
    EXPECT_THROW(XmlExtension::GetByte(e, "over"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetFloat(e, "bad"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetBool(e, "id"), XmlExtensionError);
    EXPECT_THROW(XmlExtension::GetEnum<xmltest::Facing>(e, "title"), XmlExtensionError);
}

// Collects what a range-for visits, so order and end points can be compared.
std::vector<int> Walk(const IntRange& range) {
    std::vector<int> out;
    for (int v : range) {
        out.push_back(v);
    }
    return out;
}

TEST(IntRangeTest, CountsUpOrDownBothEndsIncluded) {
    EXPECT_EQ(Walk(IntRange(1, 3)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Walk(IntRange(3, 1)), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Walk(IntRange(2, 2)), (std::vector<int>{2}));
    EXPECT_EQ(Walk(IntRange(-1, -3)), (std::vector<int>{-1, -2, -3}));
    // The upper end is the largest int: the iterator has to stop there without computing a value
    // beyond it, which would overflow.
    EXPECT_EQ(Walk(IntRange(2147483646, 2147483647)), (std::vector<int>{2147483646, 2147483647}));
    const IntRange again(4, 6);
    // Walking a const range leaves it unchanged, so a second walk gives the same numbers.
    EXPECT_EQ(Walk(again), Walk(again));
}

}  // namespace
