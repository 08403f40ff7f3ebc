// The play HUD's screens from server pushes: NPC dialog sessions, the popups of the equipment
// pushes, the obtained items, the warp list, and the pickers the least popups open.
#include <gtest/gtest.h>

#include "SocialScreensFixture.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "screens/hud/HudScreens.hpp"
#include "screens/items/ItemPickers.hpp"

namespace {

using Quorlo::Common::DataNotificationManager;
using Rpg::Network::Data::IADialogData;
using Zelk::Common::Controller::UIController;
using Zelk::Common::Data::UIType;
using Zelk::Scene::Play::Controller::PlaySceneUIController;
using namespace Zelk::Screens::Hud;

// Each test sends a record through the notification hub, as the network layer would, runs some
// frames, and looks at the windows that are open in the UI controller.
class PlayHudScreensTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        SessionManager::ResetForTests();
        login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        // The HUD gets a fresh login in every test, and the reset before it removes whatever
        // session an earlier test left.
        SessionManager::Instance()->SetSession(login);
        Zelk::Common::Manager::DataManager::Instance()->LoadOptionData();
        // The windows are created from these templates, so they are registered before the HUD
        // exists and can react to a push.
        RegisterHudScreenTemplates();
        hud = &engine::GameObject::Create("PlaySceneUI").AddComponent<PlaySceneUIController>();
    }
    void TearDown() override {
        SessionManager::ResetForTests();
        SocialScreensFixture::TearDown();
    }
    // Each record carries one message, so one record adds one line to a window and the line counts
    // below equal the number of records shown.
    static std::shared_ptr<IADialogData> Dialog(int64_t session, const std::string& text) {
        auto record = std::make_shared<IADialogData>();
        record->interactionSessionId = session;
        Rpg::Network::Data::MessageData message;
        message.text = text;
        record->messages.push_back(message);
        return record;
    }
    static void PushDialog(const std::shared_ptr<IADialogData>& record) {
        DataNotificationManager<IADialogData>::GetInstance()->Notify(100401, record);
    }
    // Collects the windows of one kind from the controller's list. An entry whose handle is empty
    // or of another type fails the cast and is skipped. The pointers are plain, so they must not
    // be used after the window closes.
    template <class T>
    static std::vector<T*> Open() {
        std::vector<T*> found;
        for (auto& ui : UIController::Instance()->UIList()) {
            if (auto* t = dynamic_cast<T*>(ui.Get())) found.push_back(t);
        }
        return found;
    }

    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> login;
    PlaySceneUIController* hud = nullptr;
};

TEST_F(PlayHudScreensTest, TwoRecordsOfANewSessionInOneFrameShareOneWindow) {
    // No frame runs between the two pushes, so the second arrives while the first one's window is
    // still opening. It has to wait for that window instead of opening another, and the lines must
    // keep their order.
    PushDialog(Dialog(7, "Woof."));
    PushDialog(Dialog(7, "Follow me."));
    Frames(20);
    auto windows = Open<DialogPopup>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->lines, (std::vector<std::string>{"Woof.", "Follow me."}));
    // The session stays registered while its window is open; later records for 7 find the window
    // this way.
    EXPECT_EQ(hud->dialogSessions.count(7), 1u);

    // Another session's record while that window is the top screen: the stack gives no second
    // window, so the new session is dropped and its next record tries again.
    PushDialog(Dialog(8, "Hello."));
    Frames(20);
    EXPECT_EQ(Open<DialogPopup>().size(), 1u);
    EXPECT_EQ(hud->dialogSessions.count(8), 0u);
    // The dropped line must not end up in the other session's window either.
    EXPECT_EQ(windows[0]->lines.size(), 2u);
}

TEST_F(PlayHudScreensTest, ARecordOfAClosedSessionOpensANewWindow) {
    PushDialog(Dialog(3, "First."));
    Frames(20);
    auto first = Open<DialogPopup>();
    ASSERT_EQ(first.size(), 1u);
    auto closing = UIController::Instance()->Close(engine::Handle<Zelk::Common::UI::UIBase>(first[0]));
    Run(closing);
    Frames(5);
    EXPECT_TRUE(Open<DialogPopup>().empty());
    // If the entry stayed behind, the next record would be added to a window that no longer
    // exists.
    EXPECT_EQ(hud->dialogSessions.count(3), 0u) << "the window left its session when it went";

    PushDialog(Dialog(3, "Again."));
    Frames(20);
    auto second = Open<DialogPopup>();
    ASSERT_EQ(second.size(), 1u);
    // Only the new line appears: the same session id starts an empty window and does not bring
    // "First." back.
    EXPECT_EQ(second[0]->lines, (std::vector<std::string>{"Again."}));
}

TEST_F(PlayHudScreensTest, AnOpeningThatYieldsNoWindowDropsItsSession) {
    engine::Resources::ResetForTests();  // no dialog template: the opening fails
    PushDialog(Dialog(5, "Lost."));
    // This one joins the pending opening, so the failure has to dispose of both lines together.
    PushDialog(Dialog(5, "Also lost."));
    Frames(20);
    EXPECT_TRUE(Open<DialogPopup>().empty());
    // The failed opening must take its entry with it, or session 5 could not open a window in the
    // second half.
    EXPECT_EQ(hud->dialogSessions.count(5), 0u);

    // The reset above removed the templates, so the resource root and the HUD's templates are set
    // up again for the second attempt.
    engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
    RegisterHudScreenTemplates();
    PushDialog(Dialog(5, "Found."));
    Frames(20);
    auto windows = Open<DialogPopup>();
    ASSERT_EQ(windows.size(), 1u);
    // The two lost lines are not replayed.
    EXPECT_EQ(windows[0]->lines, (std::vector<std::string>{"Found."}));
}

TEST_F(PlayHudScreensTest, TheHudGoingAwayDuringAnOpeningIsHarmless) {
    PushDialog(Dialog(9, "One."));
    PushDialog(Dialog(9, "Two."));
    // Destroyed before any frame has run, so the opening is still under way and has to finish
    // without touching the HUD.
    engine::Destroy(hud->gameObject());
    Frames(20);
    // The window opened without its HUD; nothing was appended to it later.
    for (auto* window : Open<DialogPopup>()) EXPECT_LE(window->lines.size(), 1u);
}

TEST_F(PlayHudScreensTest, EquipmentPushesOpenTheirPopups) {
    struct Case {
        int code;
        UIType type;
    } cases[] = {{300406, UIType::EquipmentLevelUpPopup}, {300407, UIType::ReforgePopup}, {300409, UIType::JunkShopPopup}};
    // The popups are not closed between cases, so each new one must open above the last, and Peek
    // has to return the newest.
    for (const auto& c : cases) {
        DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>::GetInstance()->Notify(
            c.code, std::make_shared<Quorlo::Network::Data::EmptyResponseData>());
        Frames(20);
        auto* top = UIController::Instance()->Peek();
        ASSERT_NE(top, nullptr) << c.code;
        EXPECT_EQ(top->UIData->UIType, c.type) << c.code;
    }
}

TEST_F(PlayHudScreensTest, ObtainedItemsAndWarpListsShowTheirRecords) {
    auto items = std::make_shared<std::vector<Zelk::Network::Data::ZelkItemData>>(3);
    // The ids 10, 11 and 12 make the order visible: slot 2 must hold 12.
    for (int i = 0; i < 3; ++i) (*items)[static_cast<size_t>(i)].itemId = 10 + i;
    DataNotificationManager<std::vector<Zelk::Network::Data::ZelkItemData>>::GetInstance()->Notify(30, items);
    Frames(20);
    auto got = Open<GetItemUI>();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0]->slots.size(), 3u);
    EXPECT_EQ(got[0]->slots[2]->ItemData()->itemId, 12);

    auto maps = std::make_shared<std::vector<Zelk::Network::Data::WorldmapData>>(2);
    (*maps)[0].mapName = "Bonetown";
    (*maps)[1].mapName = "Kibble Fields";
    (*maps)[1].warpCost = 50;
    DataNotificationManager<std::vector<Zelk::Network::Data::WorldmapData>>::GetInstance()->Notify(300408, maps);
    Frames(20);
    auto warp = Open<WarpPortalPopup>();
    ASSERT_EQ(warp.size(), 1u);
    // Each line is the map's name, two spaces and the cost in brackets. The first map's cost was
    // never set and shows as 0.
    EXPECT_EQ(warp[0]->lines, (std::vector<std::string>{"Bonetown  (0)", "Kibble Fields  (50)"}));
}

}  // namespace
