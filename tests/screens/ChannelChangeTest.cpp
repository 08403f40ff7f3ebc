// The channel popup's rows and load bands, the HUD caption and the change road's order and
// failures, against stand-in steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "engine/Task.hpp"
#include "screens/channel/ChannelChangePopup.hpp"
#include "screens/channel/ChannelChangePopupData.hpp"
#include "screens/channel/ChannelChangeRoad.hpp"
#include "screens/channel/ChannelInfoCell.hpp"
#include "screens/channel/ChannelUI.hpp"
#include "ui/extension/UIExtension.hpp"

namespace {

using Zelk::Common::Data::Channel;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Screens::ChannelChangePopup;
using Zelk::Screens::ChannelChangePopupData;
using Zelk::Screens::ChannelChangeRoad;
using Zelk::Screens::ChannelChangeSteps;
using Zelk::Screens::ChannelInfoCell;
using Zelk::Screens::ChannelUI;

// With 2000 as the limit the bands begin at loads of 0.3, 0.6 and 0.9, that is at 600, 1200 and
// 1800 users. The cases sit on both sides of each edge. 2500 users is a load above 1 and stays in
// the last band.
TEST(ChannelInfoCellTest, LoadBandsAreComputedInSinglePrecision) {
    struct Case {
        int users;
        int band;
    };
    for (const Case c : {Case{0, 0}, Case{599, 0}, Case{600, 1}, Case{1199, 1}, Case{1200, 2}, Case{1799, 2},
                         Case{1800, 3}, Case{2000, 3}, Case{2500, 3}}) {
        EXPECT_EQ(ChannelInfoCell::LoadBand(c.users, 2000), c.band) << c.users << " users";
    }
    // The single-precision load of 1800 sits just below a double 0.9, which would read busy.
    EXPECT_LT(static_cast<double>(1800.0f / 2000.0f), 0.9);
}

// Two digits is a minimum and not a width: 123 is not cut. The HUD caption uses the plain number
// without the leading zero.
TEST(ChannelInfoCellTest, NamesHaveAtLeastTwoDigits) {
    EXPECT_EQ(ChannelInfoCell::NameOf(1), "01");
    EXPECT_EQ(ChannelInfoCell::NameOf(3), "03");
    EXPECT_EQ(ChannelInfoCell::NameOf(12), "12");
    EXPECT_EQ(ChannelInfoCell::NameOf(123), "123");
    EXPECT_EQ(ChannelUI::Caption(3), "CH 3");
}

// Records each step; every await completes at once unless a gate is set.
class FakeSteps : public ChannelChangeSteps {
public:
    // Steps in the order they were called, with the arguments that matter. The tests compare the
    // whole list, so a missing, extra or misplaced step fails.
    std::vector<std::string> journal;
    // The defaults describe a change that succeeds; a test alters one of them to make a single
    // step fail.
    bool connectOk = true;
    // 102 lets the road go on to Login. The failure table shows 101 and 20002 ending it.
    int signInCode = 102;
    bool noProvider = false;
    bool loginTimesOut = false;
    // When set, Connect stays pending until the test completes the source, and the result comes
    // from there instead of from connectOk.
    std::shared_ptr<engine::CompletionSource<bool>> connectGate;

    engine::Task<void> Disconnect() override {
        journal.push_back("Disconnect");
        return {};
    }
    engine::Task<bool> Connect(int channelId, std::string host) override {
        journal.push_back("Connect " + std::to_string(channelId) + " " + host);
        if (connectGate) return connectGate->GetTask();
        return engine::FromResult(connectOk);
    }
    engine::Task<std::shared_ptr<ResponseData>> SignIn() override {
        journal.push_back("SignIn");
        // The co_return below makes this a coroutine, so the exception passes through the task's
        // promise and does not leave the call directly. The step is already in the journal by
        // then.
        if (noProvider) throw std::runtime_error("no provider");
        auto answer = std::make_shared<ResponseData>();
        answer->responseCode = signInCode;
        co_return answer;
    }
    engine::Task<std::shared_ptr<ZelkLoginData>> Login() override {
        journal.push_back("Login");
        if (loginTimesOut) throw std::runtime_error("timed out");
        co_return std::make_shared<ZelkLoginData>();
    }
    void SetSession(std::shared_ptr<ZelkLoginData> record) override {
        // Tells a real record from a null one, so a road that cleared the session would leave a
        // different entry.
        journal.push_back(record ? "SetSession" : "SetSession null");
    }
    engine::Task<void> LoadSessionData() override {
        journal.push_back("LoadSessionData");
        return {};
    }
    void EnterWorld() override { journal.push_back("EnterWorld"); }
    engine::Task<void> CloseAll() override {
        journal.push_back("CloseAll");
        return {};
    }
    void Toast(const std::string& text) override { journal.push_back("Toast " + text); }
    engine::Task<void> ShowLostConnection() override {
        journal.push_back("LostConnection");
        return {};
    }
};

class ChannelRoadTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        // Whether a road is running is kept statically. Without the reset, a road left over from
        // an earlier test would make the next one refuse to start.
        ChannelChangeRoad::ResetForTests();
    }
    Channel second{2, "127.0.0.2", 700};
};

TEST_F(ChannelRoadTest, RunsEveryStepInOrder) {
    auto steps = std::make_shared<FakeSteps>();
    // The steps are shared with the road, so the journal can still be read after it has ended.
    auto road = ChannelChangeRoad::Run(second, steps);
    Run(road);
    EXPECT_TRUE(road.Result());
    EXPECT_EQ(steps->journal, (std::vector<std::string>{"Disconnect", "Connect 2 127.0.0.2", "SignIn", "Login",
                                                        "SetSession", "LoadSessionData", "EnterWorld", "CloseAll"}));
    EXPECT_FALSE(ChannelChangeRoad::Running());
}

TEST_F(ChannelRoadTest, EveryFailureAfterTheDisconnectEndsInTheLostConnectionNotice) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the steps passed to them.
        void (*arrange)(FakeSteps&);
        std::vector<std::string> journal;
    };
    // Sorted by how far the road gets. A failed connect or an exception goes straight to the
    // notice, while a sign-in answer other than 102 shows the toast first. SetSession is in none
    // of these journals, so a failed change never replaces the session.
    const std::vector<Case> cases = {
        {"connect fails", [](FakeSteps& s) { s.connectOk = false; }, {"Disconnect", "Connect 2 127.0.0.2", "LostConnection"}},
        {"no provider", [](FakeSteps& s) { s.noProvider = true; },
         {"Disconnect", "Connect 2 127.0.0.2", "SignIn", "LostConnection"}},
        {"sign-in refused", [](FakeSteps& s) { s.signInCode = 20002; },
         {"Disconnect", "Connect 2 127.0.0.2", "SignIn", "Toast 채널 변경 실패", "LostConnection"}},
        {"new player", [](FakeSteps& s) { s.signInCode = 101; },
         {"Disconnect", "Connect 2 127.0.0.2", "SignIn", "Toast 채널 변경 실패", "LostConnection"}},
        {"login times out", [](FakeSteps& s) { s.loginTimesOut = true; },
         {"Disconnect", "Connect 2 127.0.0.2", "SignIn", "Login", "LostConnection"}},
    };
    for (const auto& c : cases) {
        // New steps for each case, so neither the journal nor an altered setting carries over.
        auto steps = std::make_shared<FakeSteps>();
        c.arrange(*steps);
        auto road = ChannelChangeRoad::Run(second, steps);
        Run(road);
        EXPECT_FALSE(road.Result()) << c.name;
        EXPECT_EQ(steps->journal, c.journal) << c.name;
        EXPECT_FALSE(ChannelChangeRoad::Running()) << c.name;
    }
}

TEST_F(ChannelRoadTest, ASecondTapWhileTheRoadRunsIsIgnored) {
    auto steps = std::make_shared<FakeSteps>();
    // Holds the road inside Connect, which leaves time for the second tap.
    steps->connectGate = std::make_shared<engine::CompletionSource<bool>>();
    EXPECT_TRUE(ChannelChangeRoad::Begin(second, steps));
    Frames(2);
    EXPECT_TRUE(ChannelChangeRoad::Running());
    // Uses the same steps on purpose: if a second road did start, its Disconnect would land in
    // this journal and the count at the end would be 2.
    EXPECT_FALSE(ChannelChangeRoad::Begin(Channel{3, "127.0.0.3", 10}, steps));
    steps->connectGate->SetResult(true);
    Frames(2);
    EXPECT_FALSE(ChannelChangeRoad::Running());
    EXPECT_EQ(steps->journal.front(), "Disconnect");
    EXPECT_EQ(steps->journal.back(), "CloseAll");
    EXPECT_EQ(std::count(steps->journal.begin(), steps->journal.end(), "Disconnect"), 1);
}

class ChannelPopupTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        ChannelChangeRoad::ResetForTests();
        ChannelChangePopup::RegisterTemplates();
        // The source is static and each test replaces it, so the original is kept here and put
        // back in TearDown.
        saved_ = ChannelChangePopup::Source();
    }
    void TearDown() override {
        ChannelChangePopup::Source() = saved_;
        SocialScreensFixture::TearDown();
    }
    // Waits for the popup to open but not for its list. The fetch may still be pending when this
    // returns, so tests that expect rows run a few frames first.
    engine::Handle<ChannelChangePopup> Open() {
        auto task = Zelk::Common::Extension::UIExtension::Open<ChannelChangePopup>(std::make_shared<ChannelChangePopupData>());
        Run(task);
        return task.Result();
    }
    ChannelChangePopup::ListSource saved_;
};

TEST_F(ChannelPopupTest, ShowsOneRowPerChannelInListOrder) {
    // Against a limit of 2000 the loads are 0.06, 0.35, 0.65 and 0.95, one for each band.
    auto list = std::make_shared<std::vector<Channel>>(
        std::vector<Channel>{{1, "127.0.0.1", 120}, {2, "127.0.0.2", 700}, {3, "127.0.0.3", 1300}, {4, "127.0.0.4", 1900}});
    ChannelChangePopup::Source() = [list] { return engine::FromResult(list); };
    auto popup = Open();
    ASSERT_TRUE(popup);
    Frames(2);
    auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 4u);
    const int bands[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->gameObject().Name(), "channelRow" + std::to_string(i));
        EXPECT_EQ(rows[i]->nameText->text(), ChannelInfoCell::NameOf(i + 1));
        // Checks all four images of a row: the one for its band is on and the other three are off.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(rows[i]->statusImages[b]->ActiveSelf(), b == bands[i]) << i << "/" << b;
        EXPECT_EQ(rows[i]->statusText->Term(), ChannelInfoCell::kStatusTerms[bands[i]]);
        // No connection: no row is the current one.
        EXPECT_FALSE(rows[i]->currentObject->ActiveSelf());
    }
}

TEST_F(ChannelPopupTest, StaysEmptyWithoutAList) {
    // The fetch succeeds but yields a null pointer, not an empty list, so the popup has to check
    // the pointer before it walks the list.
    ChannelChangePopup::Source() = [] { return engine::FromResult(std::shared_ptr<std::vector<Channel>>()); };
    auto popup = Open();
    ASSERT_TRUE(popup);
    Frames(2);
    EXPECT_TRUE(popup->Rows().empty());
}

TEST_F(ChannelPopupTest, ClosedWhileTheListIsFetchedMakesNoRows) {
    // Keeps the fetch pending so that the popup can be closed in between.
    auto gate = std::make_shared<engine::CompletionSource<std::shared_ptr<std::vector<Channel>>>>();
    ChannelChangePopup::Source() = [gate] { return gate->GetTask(); };
    auto popup = Open();
    ASSERT_TRUE(popup);
    auto closing = ui.controller->CloseAll();
    Run(closing);
    Frames(2);
    EXPECT_FALSE(popup);
    // The list arrives when the popup is already destroyed. There is nothing left to assert on:
    // the test passes if the rest of the fetch notices this and does not touch the popup in the
    // frames that follow.
    gate->SetResult(std::make_shared<std::vector<Channel>>(std::vector<Channel>{{1, "h", 1}}));
    Frames(2);
}

}  // namespace
