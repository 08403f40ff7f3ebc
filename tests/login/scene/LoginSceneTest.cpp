// The pieces of the login scene that stand on their own: the version line, the deletion
// notice's time left, the version gate's reading of the remote value, and the terms popup's
// accepted state.
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/ui/Button.hpp"
#include "login/popup/TermsPopup.hpp"
#include "login/scene/FirebaseManager.hpp"
#include "login/scene/LoginScene.hpp"

namespace {

using Zelk::Scene::Login::Controller::LoginScene;

// The text passed in is only wrapped, with "v." in front and one point behind, so a two-part and a
// three-part version both come through unchanged.
TEST(LoginSceneTest, TheVersionLineEndsWithAPoint) {
    EXPECT_EQ(LoginScene::VersionLine("0.9"), "v.0.9.");
    EXPECT_EQ(LoginScene::VersionLine("1.2.3"), "v.1.2.3.");
}

TEST(LoginSceneTest, TheDeletionNoticeCountsWholeDaysHoursAndMinutes) {
    // Times are in milliseconds. The present moment is an argument too, which keeps the expected
    // texts independent of the clock.
    const int64_t now = 1'700'000'000'000;
    const int64_t minute = 60'000, hour = 60 * minute, day = 24 * hour;
    const struct {
        int64_t left;
        const char *days, *hours, *minutes;
    } cases[] = {
        {2 * day + 5 * hour + 30 * minute, "2", "5", "30"},
        {2 * day + 5 * hour + 30 * minute + 59'999, "2", "5", "30"},  // seconds do not round up
        {23 * hour + 59 * minute, "0", "23", "59"},
        {0, "0", "0", "0"},
        {-(1 * day + 2 * hour + 3 * minute), "-1", "-2", "-3"},  // a date in the past: negative
    };
    for (const auto& c : cases) {
        // Each unit is cut toward zero and the remainder goes on to the next. 192,659,999 ms left
        // is 2 days with 19,859,999 over, then 5 hours with 1,859,999 over, then 30 minutes, and
        // the last 59,999 ms are dropped. The past case, -93,780,000 ms, gives -1, -2 and -3 the
        // same way, where rounding down would start with -2 days.
        const auto p = LoginScene::DeletionParameters("Rex", now + c.left, now);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[0].first, "p1");
        EXPECT_EQ(p[0].second, "Rex");
        EXPECT_EQ(p[1].second, c.days) << c.left;
        EXPECT_EQ(p[2].second, c.hours) << c.left;
        EXPECT_EQ(p[3].second, c.minutes) << c.left;
    }
}

// The platform services are process-wide, so TearDown resets them and no test inherits another's
// settings. Read takes the remote values as a JSON object and carries them through configure,
// fetch and activate before it asks for the version.
class VersionGateTest : public ::testing::Test {
protected:
    void TearDown() override { engine::PlatformServices::Reset(); }
    static std::optional<int> Read(const nlohmann::json& remote) {
        engine::PlatformServices::Configure(engine::PlatformSettings(nlohmann::json{{"remoteConfig", remote}}));
        auto& config = engine::PlatformServices::RemoteConfig();
        // Nothing waits for the callbacks and their success flag is dropped, so Read relies on
        // both calls having taken effect when they return.
        config.Fetch(0, [](bool) {});
        config.Activate([](bool) {});
        return FirebaseManager::ReadVersion();
    }
};

TEST_F(VersionGateTest, TheRemoteValueIsAWholeNumberOrNothing) {
    EXPECT_EQ(Read({{"common_struct_version", "4"}}), 4);
    EXPECT_EQ(Read({{"common_struct_version", "5"}}), 5);
    EXPECT_EQ(Read({{"common_struct_version", " 12 "}}), 12);
    EXPECT_EQ(Read({{"common_struct_version", "five"}}), std::nullopt);
    // A fraction is refused as a whole, not cut to 5.
    EXPECT_EQ(Read({{"common_struct_version", "5.5"}}), std::nullopt);
    EXPECT_EQ(Read({{"common_struct_version", ""}}), std::nullopt);
    // Here the key is absent. The empty object is spelled out because bare braces would make a
    // JSON null.
    EXPECT_EQ(Read(nlohmann::json::object()), std::nullopt);
}

TEST_F(VersionGateTest, TheStorePageNamesThePackage) {
    // The link needs only this setting, with no fetch or activate.
    engine::PlatformServices::Configure(engine::PlatformSettings(nlohmann::json{{"packageId", "com.quorlo.quellvorn"}}));
    EXPECT_EQ(FirebaseManager::StorePageLink(), "market://details?id=com.quorlo.quellvorn");
}

// Game objects live in engine-wide state, so it is reset on both sides of a test.
class TermsPopupTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
};

TEST_F(TermsPopupTest, ConfirmWorksOnlyWhileEveryLineIsTicked) {
    auto& root = engine::GameObject::Create("TermsPopup");
    // The root stays inactive until the buttons, boxes and data are wired; activating it and
    // running one tick then brings the popup up with its fields filled.
    root.SetActive(false);
    auto& popup = root.AddComponent<Zelk::TermsPopup>();
    popup.confirmButton = &engine::GameObject::Create("confirmButton", &root).AddComponent<engine::Button>();
    popup.enableObject = &engine::GameObject::Create("enableObject", &root);
    popup.disableObject = &engine::GameObject::Create("disableObject", &root);
    std::vector<Zelk::ExtendedButton*> accepts;
    for (int i = 0; i < 2; ++i) {
        auto& line = engine::GameObject::Create("termsBoxes" + std::to_string(i), &root);
        auto& box = line.AddComponent<Zelk::TermsBox>();
        auto& accept = engine::GameObject::Create("acceptButton", &line).AddComponent<Zelk::ExtendedButton>();
        box.acceptButton = &accept;
        box.activeObject = &engine::GameObject::Create("activeObject", &line);
        box.inactiveObject = &engine::GameObject::Create("inactiveObject", &line);
        popup.termsBoxes.emplace_back(&box);
        accepts.push_back(&accept);
    }
    popup.data = std::make_shared<Zelk::TermsPopupData>();
    root.SetActive(true);
    engine::Engine::Tick();

    EXPECT_FALSE(popup.isAll);
    EXPECT_FALSE(popup.confirmButton->interactable());
    EXPECT_TRUE(popup.disableObject->ActiveSelf());
    EXPECT_FALSE(popup.enableObject->ActiveSelf());
    // A press flips one line's tick, so both lines must be pressed once before isAll turns true.
    accepts[0]->Press();
    accepts[1]->Press();
    EXPECT_TRUE(popup.isAll);
    EXPECT_TRUE(popup.confirmButton->interactable());
    EXPECT_TRUE(popup.enableObject->ActiveSelf());
    EXPECT_FALSE(popup.disableObject->ActiveSelf());
    EXPECT_TRUE(popup.termsBoxes[1]->IsActive());
    // One unticked again: confirm is off until it is ticked once more.
    accepts[1]->Press();
    EXPECT_FALSE(popup.isAll);
    EXPECT_FALSE(popup.confirmButton->interactable());
    EXPECT_TRUE(popup.disableObject->ActiveSelf());
    accepts[1]->Press();
    EXPECT_TRUE(popup.confirmButton->interactable());
    // Ticking only enables the button. Confirm itself was not pressed, so the popup's task is
    // still open.
    EXPECT_FALSE(popup.data->successTask.GetTask().IsCompleted());
}

}  // namespace
