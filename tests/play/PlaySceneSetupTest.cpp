// The scene "PlayScene" as it is set up: the world-enter request at its start, the "Move"
// stick found by name, and members spawned under the member root.
#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "play/PlaySceneSetup.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/UserController.hpp"

namespace {

using namespace playtest;

class PlaySceneSetupTest : public EngineFixture {};

TEST_F(PlaySceneSetupTest, TheSceneEntersTheWorldAndBuildsTheRoom) {
    Zelk::Scene::Play::RegisterPlayScene();
    engine::SceneManager::LoadScene("PlayScene");
    engine::Engine::Tick(0.016);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 100000);
    EXPECT_EQ(engine::Engine::TargetFrameRate(), 60);

    auto* stick = UIInputComponent::Joystick("Move");
    ASSERT_NE(stick, nullptr);
    EXPECT_NE(dynamic_cast<MoveJoystick*>(stick), nullptr);
    EXPECT_TRUE(stick->gameObject().GetComponent<engine::Image>()->raycastTarget);
    ASSERT_NE(engine::FindFirstObjectOfType<Zelk::Scene::Play::Controller::PlaySceneUIController>()->WorldCanvasTransform(),
              nullptr);

    auto room = Room(1, 1);
    room->userList = {User(1, "me", 500000, 300000), User(2, "Bob")};  // the field's middle
    Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, room);
    auto* registry = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
    auto* me = registry->GetMember<UserController>(1);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->gameObject().Parent()->Name(), "RoomMembers");
    EXPECT_NE(me->ModelRoot(), nullptr);
    EXPECT_NE(me->ModelRoot()->Find("FXRoot"), nullptr);
    EXPECT_NE(me->ModelRoot()->Find("FXRoot/Foot"), nullptr);

    // The stick drives the local player's requests.
    stick->input = {1, 0};
    engine::Engine::Tick(0.02);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].ints, (std::vector<int32_t>{8, 10}));
}

}  // namespace
