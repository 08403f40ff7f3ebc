/*
 * Checks that a component registered with a notification hub drops out once its game object is
 * destroyed. The panel registers two codes when it starts and writes each code it receives into a
 * vector owned by the test. Destruction takes effect in the next Tick, so a notification sent
 * before that Tick still arrives and one sent after it reaches nobody. Engine and hub are shared
 * by the process, so both are reset before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "foundation/DataNotificationManager.hpp"

using Quorlo::Common::DataNotificationManager;
using Quorlo::Common::IDataObserver;

namespace {

struct PartyData {
    int members = 0;
};
using Hub = DataNotificationManager<PartyData>;

// A screen component that registers when it starts and never removes itself.
struct PartyPanel : engine::Component, IDataObserver<PartyData> {
    engine::Task<void> Start() override {
        Hub::GetInstance()->AddObserver(10500, this);
        Hub::GetInstance()->AddObserver(10501, this);
        return {};
    }
    void OnMessageReceived(int code, std::shared_ptr<PartyData>) override { seen->push_back(code); }
    std::vector<int>* seen = nullptr;
};

TEST(ObserverComponentTest, ADestroyedComponentLeavesTheHubAtTheEndOfTheFrame) {
    engine::Engine::ResetForTests();
    Hub::ResetForTests();
    std::vector<int> seen;
    auto& panel = engine::GameObject::Create("PartyPanel").AddComponent<PartyPanel>();
    // Must be set before the first message, because OnMessageReceived dereferences the pointer
    // without a null check.
    panel.seen = &seen;
    engine::Engine::Tick();
    ASSERT_EQ(Hub::GetInstance()->ObserverCount(10500), 1);

    // Asked to go, it still lives (and observes) until the frame ends.
    engine::Destroy(panel.gameObject());
    Hub::GetInstance()->Notify(10500, std::make_shared<PartyData>());
    EXPECT_EQ(seen, std::vector<int>{10500});
    engine::Engine::Tick();

    // Both codes are checked, since one object holds two registrations and dropping only one would
    // leave the hub calling a dead panel.
    EXPECT_FALSE(Hub::GetInstance()->HasObservers(10500));
    EXPECT_FALSE(Hub::GetInstance()->HasObservers(10501));
    Hub::GetInstance()->Notify(10500, std::make_shared<PartyData>());
    EXPECT_EQ(seen.size(), 1u);
    engine::Engine::ResetForTests();
    Hub::ResetForTests();
}

}  // namespace
