// The store's change events: token and owner-bound subscriptions.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "foundation/userdata/UserDataEvent.hpp"

using Zelk::Common::Manager::UserDataEvent;

namespace {

class Panel : public engine::Component {
public:
    std::vector<int> seen;
};

TEST(UserDataEventTest, AScopedHandlerBoundToAnOwnerLeavesWhenTheOwnerIsDestroyed) {
    engine::Engine::ResetForTests();
    UserDataEvent<int> changed;
    auto& panel = engine::GameObject::Create("OptionPanel").AddComponent<Panel>();
    changed.SubscribeScoped([&panel](const int& value) { panel.seen.push_back(value); }).AddTo(panel);
    const auto token = changed.Subscribe([](const int&) {});
    changed.Raise(1);
    EXPECT_EQ(panel.seen, std::vector<int>{1});

    engine::Destroy(panel.gameObject());
    engine::Engine::Tick();
    changed.Raise(2);  // would reach the freed panel if its handler were still there
    EXPECT_TRUE(changed.HasSubscribers()) << "the token subscriber stays";
    changed.Unsubscribe(token);
    EXPECT_FALSE(changed.HasSubscribers());
    engine::Engine::ResetForTests();
}

TEST(UserDataEventTest, DisposingAScopedHandlerUnsubscribesItEvenAfterTheEventIsGone) {
    auto changed = std::make_unique<UserDataEvent<int>>();
    int calls = 0;
    auto sub = changed->SubscribeScoped([&calls](const int&) { ++calls; });
    changed->Raise(1);
    sub.Dispose();
    changed->Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(changed->HasSubscribers());

    auto late = changed->SubscribeScoped([](const int&) {});
    changed.reset();
    late.Dispose();  // the event is gone: nothing to remove, nothing touched
    EXPECT_TRUE(late.IsDisposed());
}

}  // namespace
