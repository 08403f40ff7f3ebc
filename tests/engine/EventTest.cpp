/*
 * Checks how events call their handlers and how subscriptions end. Add returns a subscription that
 * removes the handler when disposed, by hand, through a composite, or with the component it was
 * added to. Handlers push values or count calls, so the tests can tell which ones ran in a raise
 * and in what order, also when handlers are added, removed or throw during it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Event;
using engine::Subscription;
using EventTest = enginetest::EngineTest;

TEST_F(EventTest, HandlersRunInOrderOverASnapshotTakenAtTheRaise) {
    Event<int> onUpdateMoney;
    std::vector<int> seen;
    // Declared before the first handler, which captures it by reference, and filled in once the
    // second handler has been added.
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
    // The raise with 2 gives 2 from the first handler and 200 from the one added during the first
    // raise; the 20 of the removed handler is missing. Three remain: the first, the third and the
    // added one.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, 200}));
    EXPECT_EQ(onUpdateMoney.Count(), 3u);
}

TEST_F(EventTest, ASubscriptionOutlivingItsEventDisposesSafely) {
    Subscription sub;
    {
        Event<> onSocketConnected;
        sub = onSocketConnected.Add([] {});
    }
    // The event was destroyed at the end of the block, so this dispose has no event left to remove
    // a handler from.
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
    // AddTo hands the subscription to the component, so the test never disposes it itself.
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
    // The first raise made both handlers count, giving 2. The composite has gone since, so this
    // one adds nothing.
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

// A handler's exception must stay inside Invoke: the handler after it still runs and the caller
// sees no throw, just a logged message.
TEST_F(EventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    engine::LogCapture capture;
    std::vector<int> seen;
    Event<int> onChange;
    onChange.Add([&](int v) { seen.push_back(v); });
    onChange.Add([](int) { throw std::runtime_error("handler failed"); });
    onChange.Add([&](int v) { seen.push_back(v * 10); });
    EXPECT_NO_THROW(onChange.Invoke(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));

    // The frame's own events too: one throwing begin-frame handler skips no other.
    int later = 0;
    engine::Engine::OnBeginFrame().Add([] { throw std::runtime_error("begin failed"); });
    engine::Engine::OnBeginFrame().Add([&] { ++later; });
    engine::Engine::Tick();
    EXPECT_EQ(later, 1);
    std::string all;
    for (const auto& line : capture.Lines()) all += line.text + "\n";
    EXPECT_NE(all.find("handler failed"), std::string::npos);
    EXPECT_NE(all.find("begin failed"), std::string::npos);
}

// The worker disposes 20 subscriptions while the main thread keeps raising, over 50 rounds so that
// the two overlap at different points.
TEST_F(EventTest, SubscriptionsMayBeDisposedFromAnotherThreadWhileTheEventIsRaised) {
    Event<int> onTick;
    std::atomic<int> calls{0};
    for (int round = 0; round < 50; ++round) {
        std::vector<Subscription> subs;
        for (int i = 0; i < 20; ++i) subs.push_back(onTick.Add([&](int) { ++calls; }));
        std::atomic<bool> done{false};
        std::thread worker([&] {
            for (auto& s : subs) s.Dispose();
            // Set after the last dispose, so the raising loop covers the whole time the worker is
            // busy.
            done = true;
        });
        while (!done.load()) onTick.Invoke(round);
        // The join comes before subs goes out of scope, as the worker walks that vector by
        // reference.
        worker.join();
        EXPECT_EQ(onTick.Count(), 0u);
    }
    onTick.Invoke(0);
    const int before = calls.load();
    onTick.Invoke(0);
    // With all subscriptions disposed, another raise must leave the counter where it was.
    EXPECT_EQ(calls.load(), before);
}

}  // namespace
