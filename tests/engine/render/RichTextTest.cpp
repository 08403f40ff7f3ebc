/*
 * Parses marked-up label text into runs that carry colour, bold, italic and size, and compares
 * them with hand-written runs. EscapeRichText is the counterpart: text passed through it must come
 * out of ParseRichText unchanged and unstyled.
 */
#include "engine/render/RichText.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kRed{1, 0, 0, 1};

TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // The alpha byte 80 in hex is 128, hence 128 / 255. Unknown tags, bad colours and stray
    // closing tags stay in the text as typed, while an unclosed tag styles everything up to the
    // end.
    const std::vector<Case> cases{
        {"plain", {{"plain", kWhite}}},
        {"a <color=#FF0000>red</color> b", {{"a ", kWhite}, {"red", kRed}, {" b", kWhite}}},
        {"<color=red>x</color>", {{"x", kRed}}},
        {"<color=#FF000080>half</color>", {{"half", Rgba{1, 0, 0, 128.0f / 255}}}},
        {"<b>bold <i>both</i></b>", {{"bold ", kWhite, true}, {"both", kWhite, true, true}}},
        {"<size=40>big</size>", {{"big", kWhite, false, false, 40}}},
        {"<unknown>kept</unknown>", {{"<unknown>kept</unknown>", kWhite}}},
        {"stray </color> close", {{"stray </color> close", kWhite}}},
        {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", kWhite}}},
        {"unclosed <color=red>tag", {{"unclosed ", kWhite}, {"tag", kRed}}},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", {{"1 < 2 && 3 > 2", kWhite}}},
        {"&unknown;", {{"&unknown;", kWhite}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text, kWhite), c.runs) << c.text;
}

TEST(RichText, EscapedTextFromOtherPlayersShowsLiterally) {
    // "a&lt;b" checks that the ampersand is escaped too; otherwise the parser would turn it into
    // "a<b".
    for (std::string name : {"<color=red>Admin</color>", "a&lt;b", "</b></color><size=99>", "plain name", "<"}) {
        auto runs = ParseRichText("<color=#00FF00>" + EscapeRichText(name) + "</color>", kWhite);
        // A tag that took effect inside the name would split the text or change its style, so one
        // green run shows that the name stayed plain text.
        ASSERT_EQ(runs.size(), 1u) << name;
        EXPECT_EQ(runs[0].text, name);
        EXPECT_EQ(runs[0].color, (Rgba{0, 1, 0, 1}));
        EXPECT_FALSE(runs[0].bold);
        EXPECT_EQ(runs[0].size, 0);
    }
}

TEST(RichText, ColourAlphaIsScaledByTheLabelAlpha) {
    auto runs = ParseRichText("<color=#FF0000>x</color>", Rgba{1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

}  // namespace
}  // namespace engine
