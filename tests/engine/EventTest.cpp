#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Event;
using engine::Subscription;
using EventTest = enginetest::EngineTest;

TEST_F(EventTest, HandlersRunInOrderOverASnapshotTakenAtTheRaise) {
    Event<int> onUpdateMoney;
    std::vector<int> seen;
    Subscription second;
    onUpdateMoney.Add([&](int v) {
        seen.push_back(v);
        second.Dispose();  // removed during the raise: still runs in this one
    });
    second = onUpdateMoney.Add([&](int v) { seen.push_back(v * 10); });
    onUpdateMoney.Add([&](int v) {
        if (v == 1) onUpdateMoney.Add([&](int w) { seen.push_back(w * 100); });  // added: waits for the next raise
    });
    onUpdateMoney.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    onUpdateMoney.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, 200}));
    EXPECT_EQ(onUpdateMoney.Count(), 3u);
}

TEST_F(EventTest, ASubscriptionOutlivingItsEventDisposesSafely) {
    Subscription sub;
    {
        Event<> onSocketConnected;
        sub = onSocketConnected.Add([] {});
    }
    sub.Dispose();
    EXPECT_TRUE(sub.IsDisposed());
    EXPECT_TRUE(Subscription().IsDisposed());
}

class Listener : public engine::Component {
public:
    int calls = 0;
};

TEST_F(EventTest, AHandlerBoundToAComponentIsRemovedWhenItIsDestroyed) {
    Event<> onPartyLeave;
    auto& listener = engine::GameObject::Create("panel").AddComponent<Listener>();
    onPartyLeave.Add([&listener] { ++listener.calls; }).AddTo(listener);
    onPartyLeave.Invoke();
    engine::Destroy(listener);
    engine::Engine::Tick();
    EXPECT_EQ(onPartyLeave.Count(), 0u);
    onPartyLeave.Invoke();  // would touch the freed listener if the handler were still there
}

TEST_F(EventTest, ACompositeDisposesEverythingItHoldsWhenItGoes) {
    Event<> e;
    int calls = 0;
    {
        engine::CompositeSubscription subs;
        subs.Add(e.Add([&] { ++calls; }));
        subs.Add(e.Add([&] { ++calls; }));
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

}  // namespace
