// The sprite authoring tools: outline copies, sorting orders, tints and the command line.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "tools/sprites/OrderInLayer_Modifier.hpp"
#include "tools/sprites/OutlineMaker.hpp"
#include "tools/sprites/SpriteColorChanger.hpp"
#include "tools/sprites/SpriteTools.hpp"

namespace {

// The key under which SetUp registers the monster; the command line tests pass the same key as the
// template argument.
constexpr const char* kFixture = "Prefabs/Test/LayeredMonster";

// Makes a child with a deliberately uneven local transform, so a copy that merely kept its
// source's offset, rotation or scale would fail the identity checks of the outline test. Without
// an order the part gets no SpriteRenderer at all.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, std::optional<int> order) {
    auto& o = engine::GameObject::Create(name, &parent);
    auto& t = engine::Transform::Of(o);
    t.localPosition = {0.5f, 0.25f, 0};
    t.SetLocalEulerAngles({0, 0, 30});
    t.localScale = {2, 2, 1};
    if (order) o.AddComponent<engine::SpriteRenderer>().sortingOrder = *order;
    return o;
}

// A root without a sprite over a body (5) with a head (7) under it, a tail (3) and a shadow
// without a sprite.
void BuildLayeredMonster(engine::GameObject& root) {
    auto& body = Part(root, "Body", 5);
    Part(body, "Head", 7);
    Part(root, "Tail", 3);
    Part(root, "Shadow", std::nullopt);
}

class SpriteToolsTest : public ::testing::Test {
protected:
    // Engine state and the template registry are shared by the whole process, so both are reset
    // before the monster is registered, and again in TearDown.
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::Resources::ResetForTests();
        engine::Resources::RegisterTemplate(kFixture, BuildLayeredMonster);
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::Resources::ResetForTests();
    }

    engine::GameObject& Instance() { return *engine::Resources::Instantiate(kFixture); }

    // The object must exist and carry a SpriteRenderer, as neither pointer is checked. Tests that
    // look up a copy therefore assert that it was found first.
    static int Order(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->sortingOrder; }

    // Runs the tool in this process with a program name put in front. The argv pointers refer to
    // the strings in args, so they are collected only after the insert. Both streams are emptied
    // first, so out holds the JSON of one run; log is not cleared and gathers lines over several
    // runs.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "zelk-tools");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        out.str("");
        err.str("");
        return Zelk::Tools::RunSpriteTools(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    engine::LogCapture log;
    std::ostringstream out;
    std::ostringstream err;
};

// The orders are 5, 7 and 3, so the outlines go to 3 - 1 = 2, behind every sprite of the monster.
// All three copies share that one order.
TEST_F(SpriteToolsTest, OutlineCopiesEverySpriteBehindTheLowestOrderOnce) {
    auto& root = Instance();
    auto& maker = root.AddComponent<OutlineMaker>();
    maker.outlineMat = std::make_shared<engine::Material>("OutlineMat");
    maker.MakeOutline();

    EXPECT_EQ(maker.layerOrder, 2);
    EXPECT_TRUE(log.Contains("Lowest OrderInLayer : 2"));
    EXPECT_TRUE(log.Contains("<경> 외곽선 생성 완료 <축>"));
    for (const char* path : {"Body/Body_outline", "Body/Head/Head_outline", "Tail/Tail_outline"}) {
        SCOPED_TRACE(path);
        auto* copy = root.Find(path);
        ASSERT_NE(copy, nullptr);
        auto* r = copy->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(r->sortingOrder, 2);
        EXPECT_EQ(r->sharedMaterial, maker.outlineMat);
        const auto& t = engine::Transform::Of(*copy);
        // The copy is a child of its sprite, so an identity local transform lays it exactly over
        // the sprite. The part's own offset of 0.5, 0.25 would otherwise be applied twice.
        EXPECT_EQ(t.localPosition, glm::vec3(0.0f));
        EXPECT_EQ(t.localScale, glm::vec3(1.0f));
        EXPECT_EQ(t.localRotation, glm::quat(1, 0, 0, 0));
        EXPECT_TRUE(log.Contains(copy->Name()));
    }
    // The body's copy carries a copy of the head with the head's own order, and no copy is
    // outlined again.
    auto* copiedHead = root.Find("Body/Body_outline/Head");
    ASSERT_NE(copiedHead, nullptr);
    EXPECT_EQ(Order(copiedHead), 7);
    EXPECT_EQ(root.Find("Body/Body_outline/Head/Head_outline"), nullptr);
    EXPECT_EQ(root.Find("Shadow")->ChildCount(), 0u);

    // A second call must change nothing. The log is cleared in between, so an empty log speaks for
    // that call alone.
    const auto before = Zelk::Tools::DescribeSprites(root);
    log.Clear();
    maker.MakeOutline();
    EXPECT_EQ(Zelk::Tools::DescribeSprites(root), before);
    EXPECT_TRUE(log.Lines().empty());
}

// One below the lowest sprite would be 2, but a starting order of -4 is already lower and is kept.
// Tail is listed as an exception and so gets no child.
TEST_F(SpriteToolsTest, OutlineKeepsALowerStartingOrderAndSkipsExceptions) {
    auto& root = Instance();
    auto& maker = root.AddComponent<OutlineMaker>();
    maker.layerOrder = -4;
    maker.outlineException = {root.Find("Tail")};
    maker.MakeOutline();

    EXPECT_EQ(maker.layerOrder, -4);
    EXPECT_EQ(maker.arrayCheck, 1);
    EXPECT_TRUE(log.Contains("Outline Exception : Tail"));
    EXPECT_EQ(root.Find("Tail")->ChildCount(), 0u);
    ASSERT_NE(root.Find("Body/Body_outline"), nullptr);
    EXPECT_EQ(Order(root.Find("Body/Body_outline")), -4);
}

// Three of the four entries have a sprite, hence 3/4. Shadow stands before Tail in the list, so
// the check on Tail also shows that an entry without a sprite is reported and passed over, not
// treated as the end of the work.
TEST_F(SpriteToolsTest, ChangeOrderCountsTheEntriesWithSprites) {
    auto& root = Instance();
    auto& modifier = root.AddComponent<OrderInLayer_Modifier>();
    modifier.objectsNeedEdit = {root.Find("Body"), root.Find("Body/Head"), root.Find("Shadow"), root.Find("Tail")};
    modifier.changeLayerNum = 9;
    modifier.ChangeOrderInLayer();

    EXPECT_EQ(Order(root.Find("Body")), 9);
    EXPECT_EQ(Order(root.Find("Body/Head")), 9);
    EXPECT_EQ(Order(root.Find("Tail")), 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[!] Shadow 오브젝트에 스프라이트가 없습니다."));
    EXPECT_TRUE(log.Contains("(^O^)b : 3/4 오브젝트 오더레이어 변경완료"));
}

// The amount is added to each entry's own order: 5 - 2 = 3 and 3 - 2 = 1. Head is a child of Body
// but is not listed, so it stays at 7.
TEST_F(SpriteToolsTest, ModifyOrderShiftsEachSpriteAndLogsTheNewOrder) {
    auto& root = Instance();
    auto& modifier = root.AddComponent<OrderInLayer_Modifier>();
    modifier.objectsNeedEdit = {root.Find("Body"), root.Find("Tail"), root.Find("Shadow")};
    modifier.modifyLayerAmount = -2;
    modifier.ModifyOrderInLayer();

    EXPECT_EQ(Order(root.Find("Body")), 3);
    EXPECT_EQ(Order(root.Find("Tail")), 1);
    EXPECT_EQ(Order(root.Find("Body/Head")), 7);
    EXPECT_TRUE(log.Contains("[^o^] Body 오브젝트 오더레이어 변경완료 : 3"));
    EXPECT_TRUE(log.Contains("[^o^] Tail 오브젝트 오더레이어 변경완료 : 1"));
    EXPECT_TRUE(log.Contains("(^O^)b : 2/3 오브젝트 오더레이어 변경완료"));
}

// A colour set while the list is empty is remembered: setting the list applies that red at once,
// without another SetColor. From then on each new colour reaches the listed sprites directly.
TEST_F(SpriteToolsTest, ColorChangerAppliesOnEveryEditOnceTheListIsSet) {
    auto& root = Instance();
    auto* body = root.Find("Body")->GetComponent<engine::SpriteRenderer>();
    auto* tail = root.Find("Tail")->GetComponent<engine::SpriteRenderer>();
    auto& changer = root.AddComponent<SpriteColorChanger>();
    changer.SetColor({1, 0, 0, 1});
    EXPECT_EQ(body->color, (engine::Rgba{1, 1, 1, 1}));  // no list yet

    changer.SetSpriteRenderers({body, tail});
    EXPECT_EQ(body->color, (engine::Rgba{1, 0, 0, 1}));
    changer.SetColor({0, 0.5f, 0, 0.5f});
    EXPECT_EQ(tail->color, (engine::Rgba{0, 0.5f, 0, 0.5f}));
}

TEST_F(SpriteToolsTest, CommandLineOutlineWritesEverySpriteAsJson) {
    ASSERT_EQ(Run({"outline", kFixture, "--material", "Glow", "--except", "Head", "--twice"}), 0) << err.str();
    const auto json = nlohmann::json::parse(out.str());
    ASSERT_TRUE(json.is_array());
    std::vector<std::string> paths;
    for (const auto& e : json) paths.push_back(e["path"]);
    // Parents come before their children, and children in the order they were added, so Head
    // precedes the later Body_outline. Objects without a sprite, such as the root and Shadow, are
    // left out. Head is an exception and has no outline of its own, yet its plain copy still
    // appears inside Body's outline.
    EXPECT_EQ(paths, (std::vector<std::string>{"LayeredMonster(Clone)/Body", "LayeredMonster(Clone)/Body/Head",
                                               "LayeredMonster(Clone)/Body/Body_outline",
                                               "LayeredMonster(Clone)/Body/Body_outline/Head",
                                               "LayeredMonster(Clone)/Tail", "LayeredMonster(Clone)/Tail/Tail_outline"}));
    EXPECT_EQ(json[2]["order"], 2);
    EXPECT_EQ(json[2]["material"], "Glow");
    // Only the outline copies get the named material; the monster's sprites were built without one
    // and are written as null.
    EXPECT_TRUE(json[0]["material"].is_null());
    EXPECT_EQ(json[0]["color"], nlohmann::json::parse("[1.0, 1.0, 1.0, 1.0]"));
    EXPECT_TRUE(log.Contains("Outline Exception : Head"));
    EXPECT_EQ(log.Count("Lowest OrderInLayer"), 1u);  // the second run does nothing
}

TEST_F(SpriteToolsTest, CommandLineOrderAndTint) {
    // The entries are Body, Head, Tail, in that order. The shift of -2 turns 5 into 3 and 3 into
    // 1, while Head keeps 7 because it was not named.
    ASSERT_EQ(Run({"order", "shift", kFixture, "-2", "Body", "Tail"}), 0) << err.str();
    auto json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json[0]["order"], 3);
    EXPECT_EQ(json[1]["order"], 7);
    EXPECT_EQ(json[2]["order"], 1);

    // An object without a sprite does not fail the order command as it does the tint command: the
    // run returns 0 and the summary counts 1/2.
    ASSERT_EQ(Run({"order", "set", kFixture, "4", "Body/Head", "Shadow"}), 0) << err.str();
    json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json[1]["order"], 4);
    EXPECT_TRUE(log.Contains("(^O^)b : 1/2 오브젝트 오더레이어 변경완료"));

    ASSERT_EQ(Run({"tint", kFixture, "0", "0.5", "1", "0.25", "Tail"}), 0) << err.str();
    json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json[2]["color"], nlohmann::json::parse("[0.0, 0.5, 1.0, 0.25]"));
    EXPECT_EQ(json[0]["color"], nlohmann::json::parse("[1.0, 1.0, 1.0, 1.0]"));
}

// Only an unregistered template has a status of its own here. An unknown object, an unknown
// action, text in place of a number, a tint component of 2, a tint on an object without a sprite
// and an empty command line all count as bad usage. Help returns 0.
TEST_F(SpriteToolsTest, CommandLineStatuses) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"outline", "Prefabs/Test/Nothing"}, Zelk::Tools::kToolUnknownTemplate},
        {{"outline", kFixture, "--except", "Wing"}, Zelk::Tools::kToolBadUsage},
        {{"order", "set", kFixture, "4", "Wing"}, Zelk::Tools::kToolBadUsage},
        {{"order", "turn", kFixture, "4", "Body"}, Zelk::Tools::kToolBadUsage},
        {{"order", "set", kFixture, "four", "Body"}, Zelk::Tools::kToolBadUsage},
        {{"tint", kFixture, "1", "2", "0", "1", "Body"}, Zelk::Tools::kToolBadUsage},
        {{"tint", kFixture, "1", "0", "0", "1", "Shadow"}, Zelk::Tools::kToolBadUsage},
        {{"outline", kFixture, "--layer-order", "x"}, Zelk::Tools::kToolBadUsage},
        {{}, Zelk::Tools::kToolBadUsage},
        {{"--help"}, 0},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        EXPECT_EQ(Run(c.args), c.status) << err.str();
    }
}

TEST_F(SpriteToolsTest, TemplatesListsTheRegistry) {
    ASSERT_EQ(Run({"templates"}), 0);
    // The newline in the search text makes sure that the name ends its line.
    EXPECT_NE(out.str().find(std::string(kFixture) + "\n"), std::string::npos);
}

}  // namespace
