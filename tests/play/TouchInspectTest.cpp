// Touching another player in the world asks for its profile by name; touching the local
// player, a monster or empty ground, or a touch over the HUD, asks nothing.
#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/world/Touches.hpp"
#include "engine/world/Transform.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/member/UserController.hpp"

namespace {

using namespace playtest;

class TouchInspectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        InstallMetaData();
        engine::Camera::SetScreenSize(1280, 720);
        // The rig follows the local player at (0, 0): 72 pixels a unit, (0, 0) at the middle.
        auto& rig = engine::GameObject::Create("Rig");
        rig.AddComponent<engine::Camera>();
        auto* follow = &rig.AddComponent<Zelk::Scene::Play::FollowCamera>();
        follow->SetBound({-50, 50}, {-50, 50});
        scene->followCamera = follow;
        auto room = Room(5, 1);
        room->userList = {User(1, "me", 0, 0), User(2, "Bob", 20000, 0)};
        room->monsterList = {Monster(10, 1, -20000, 0)};
        Push(10001, room);
        engine::Engine::Tick(0.02);
        sent.clear();
    }
    void TearDown() override {
        engine::Touches::ResetForTests();
        SceneFixture::TearDown();
    }
    // A press at the screen point (pixels from the top left), then a frame.
    void TouchAt(float x, float y) {
        engine::Engine::OnBeginFrame().Add([x, y] {
            engine::InputEvent down;
            down.kind = engine::InputEvent::Kind::PointerDown;
            down.x = x;
            down.y = y;
            engine::Touches::Feed(down, 720);
        });
        engine::Engine::Tick(0.016);
    }
};

TEST_F(TouchInspectTest, AnotherPlayerIsSearchedByName) {
    TouchAt(640 + 2 * 72, 360 - 0.75f * 72);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 31);
    EXPECT_EQ(sent[0].text, "Bob");
}

TEST_F(TouchInspectTest, TheLocalPlayerAMonsterOrTheGroundAskNothing) {
    TouchAt(640, 360 - 0.75f * 72);  // the local player
    engine::Engine::Tick(0.016);
    TouchAt(640 - 2 * 72, 360 - 0.75f * 72);  // the monster
    engine::Engine::Tick(0.016);
    TouchAt(640, 100);  // ground
    EXPECT_TRUE(sent.empty());
}

}  // namespace
