/*
 * Checks the state and hook order of objects and components while they are being destroyed, moved,
 * disabled or added to. A scripted component writes its hooks to a log and can run an action from
 * inside one, so a test can change state in the middle of the engine's own work. The tests call
 * Destroy, let Tick carry it out, then compare the log and ask handles whether the objects still
 * exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Destroy;
using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Task;
using Log = std::vector<std::string>;

// Logs "<name>.<hook>" and runs the action set for a hook, once.
class Scripted : public engine::Component {
public:
    Scripted(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Keyed by hook name, such as "OnDisable". Tests fill it after AddComponent has returned,
    // since the action needs references to objects made by then.
    std::map<std::string, std::function<void(Scripted&)>> actions;
    int updates = 0;

protected:
    void OnEnable() override { Note("OnEnable"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) {
        log_.push_back(name_ + "." + hook);
        auto it = actions.find(hook);
        if (it == actions.end()) return;
        // The action is moved out and its entry erased before the call. If the action causes the
        // same hook to run again, that inner run finds no entry and just logs, so there is no
        // endless recursion, and the action may alter the map while it runs.
        auto action = std::move(it->second);
        actions.erase(it);
        action(*this);
    }
    Log& log_;
    std::string name_;
};

class DestroyStateTest : public enginetest::EngineTest {
protected:
    // Components hold a reference to this log and write to it from OnDestroy. As a fixture member
    // it still exists when TearDown resets the engine and the remaining components go.
    Log log;
};

TEST_F(DestroyStateTest, AChildMovedOutOfADestroyedParentLivesOnNormally) {
    // Both rounds share one engine, since the fixture resets it around the whole test. The round
    // therefore destroys the child too and ends by checking that no Scripted is left.
    for (bool fromOnDestroy : {false, true}) {
        SCOPED_TRACE(fromOnDestroy ? "moved out in the parent's OnDestroy" : "moved out in the same frame");
        log.clear();
        auto& parent = GameObject::Create("parent");
        auto& parentPart = parent.AddComponent<Scripted>(log, "parent");
        auto& child = GameObject::Create("child", &parent);
        auto& childPart = child.AddComponent<Scripted>(log, "child");
        Engine::Tick();
        Handle<GameObject> kept(child);

        Destroy(parent);
        // The child counts as being destroyed as soon as its parent does, before any Tick.
        EXPECT_TRUE(child.IsDestroying());
        if (fromOnDestroy) {
            // Here the move happens inside the Tick below, when the parent's destruction is
            // already under way.
            parentPart.actions["OnDestroy"] = [&](Scripted&) { child.SetParent(nullptr); };
        } else {
            child.SetActive(false);
            child.SetActive(true);  // held back while under the destroyed parent
            child.SetParent(nullptr);
            EXPECT_FALSE(child.IsDestroying()) << "no longer under a destroyed object";
        }
        Engine::Tick();
        // ASSERT rather than EXPECT: the lines below use the child reference, which would dangle
        // if the child were gone.
        ASSERT_TRUE(kept) << "it lives on";
        EXPECT_FALSE(child.IsDestroying());
        EXPECT_EQ(engine::FindFirstObjectOfType<Scripted>(), &childPart) << "found again";
        EXPECT_TRUE(childPart.IsActiveAndEnabled());
        std::string lastOfChild;
        for (const auto& line : log) {
            // rfind with start 0 matches at the beginning of the line only. The last child line is
            // what counts, as the two rounds may reach it through different hooks.
            if (line.rfind("child.", 0) == 0) lastOfChild = line;
        }
        EXPECT_EQ(lastOfChild, "child.OnEnable") << "enabled again where it lives on";
        // Taken as a base because the count so far depends on the path; one more Tick must add
        // exactly one.
        const int updates = childPart.updates;
        Engine::Tick();
        EXPECT_EQ(childPart.updates, updates + 1) << "it goes on updating";
        Destroy(child);
        Engine::Tick();
        EXPECT_FALSE(kept) << "and can be destroyed";
        EXPECT_EQ(engine::CountObjectsOfType<Scripted>(), 0u);
    }
}

TEST_F(DestroyStateTest, AnObjectMadeUnderADestroyedObjectByItsHooksGoesWithIt) {
    auto& parent = GameObject::Create("parent");
    auto& part = parent.AddComponent<Scripted>(log, "parent");
    Handle<GameObject> made;
    // Runs during the Tick that destroys the parent. The new child and its component appear in the
    // middle of that work and must be gone when the same Tick returns.
    part.actions["OnDestroy"] = [&](Scripted& s) {
        auto& late = GameObject::Create("late", &s.gameObject());
        late.AddComponent<Scripted>(log, "late");
        made = &late;
    };
    Engine::Tick();
    Destroy(parent);
    Engine::Tick();
    EXPECT_FALSE(made);
    EXPECT_EQ(engine::CountObjectsOfType<Scripted>(), 0u);
    EXPECT_EQ(log, (Log{"parent.OnEnable", "parent.OnDisable", "parent.OnDestroy", "late.OnDestroy"}))
        << "made under an object being destroyed: never enabled, so never disabled";
}

// Each case: the scripted actions on components a and b of one object, then what ends the
// case, and the hooks that must have run, in order.
struct HookCase {
    const char* name;
    std::function<void(Scripted& a, Scripted& b, GameObject& go)> arrange;
    Log expected;
};

// Every case gets a new object with components a and b, lets them be enabled, runs arrange and one
// Tick, and compares the whole log. A hook that runs twice, out of order or on the other component
// fails the case.
TEST_F(DestroyStateTest, HookOrderHoldsUnderReentrantStateChanges) {
    const HookCase cases[] = {
        {"SetEnabled(false) inside OnDestroy gives no OnDisable after it",
         [](Scripted& a, Scripted&, GameObject&) {
             a.actions["OnDestroy"] = [](Scripted& self) { self.SetEnabled(false); };
             Destroy(a);
         },
         {"a.OnDisable", "a.OnDestroy"}},
        {"SetEnabled(true) inside OnDestroy gives no OnEnable after it",
         [](Scripted& a, Scripted&, GameObject&) {
             // Disables a first, so that SetEnabled(true) in OnDestroy is a real change of state
             // and not a call that changes nothing.
             a.actions["OnDisable"] = [](Scripted& self) { self.SetEnabled(false); };
             a.actions["OnDestroy"] = [](Scripted& self) { self.SetEnabled(true); };
             Destroy(a);
         },
         {"a.OnDisable", "a.OnDestroy"}},
        {"SetActive(true) inside OnDisable gives no second OnEnable",
         [](Scripted& a, Scripted&, GameObject& go) {
             // Turns the object back on while it is being turned off. The expected log has no line
             // for b: the object is active again before b was disabled.
             a.actions["OnDisable"] = [&go](Scripted&) { go.SetActive(true); };
             go.SetActive(false);
         },
         {"a.OnDisable", "a.OnEnable"}},
        {"no second OnDisable when a component disables itself while its object is destroyed",
         [](Scripted& a, Scripted& b, GameObject& go) {
             a.actions["OnDisable"] = [](Scripted& self) { self.SetEnabled(false); };
             // By now a has had its OnDisable, so disabling it from here must not log another one.
             b.actions["OnDisable"] = [&a](Scripted&) { a.SetEnabled(false); };
             Destroy(go);
         },
         {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        {"a component added to an object being destroyed is never enabled, so never disabled",
         [this](Scripted&, Scripted& b, GameObject& go) {
             // c joins when a and b are already being disabled. It still gets OnDestroy, after
             // theirs.
             b.actions["OnDisable"] = [this](Scripted& self) { self.gameObject().AddComponent<Scripted>(log, "c"); };
             Destroy(go);
         },
         {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = GameObject::Create("o");
        auto& a = go.AddComponent<Scripted>(log, "a");
        auto& b = go.AddComponent<Scripted>(log, "b");
        Engine::Tick();
        // Drops the OnEnable lines of the setup, leaving what arrange and the next Tick cause.
        log.clear();
        c.arrange(a, b, go);
        Engine::Tick();
        EXPECT_EQ(log, c.expected);
        // Some cases leave the object or b alive. The reset removes them before the next case, and
        // the log is cleared after it because their hooks may write during the reset.
        engine::Engine::ResetForTests();
        log.clear();
    }
}

// The first object fails twice while being destroyed, in a subscription and in a callback. Its
// other subscription must still be disposed, the second object must still go, and both errors must
// reach the log.
TEST_F(DestroyStateTest, AFailureInADestroyBatchStillDestroysTheRest) {
    engine::LogCapture capture;
    auto& first = GameObject::Create("first");
    auto& second = GameObject::Create("second");
    second.AddComponent<Scripted>(log, "second");
    // The function given to a Subscription runs on dispose; AddTo ties that to the destruction of
    // the object.
    engine::Subscription throwing([] { throw std::runtime_error("dispose failed"); });
    throwing.AddTo(first);
    bool otherDisposed = false;
    engine::Subscription([&] { otherDisposed = true; }).AddTo(first);
    first.AddDestroyCallback([] { throw std::runtime_error("callback failed"); });
    Handle<GameObject> a(first), b(second);
    Engine::Tick();
    Destroy(first);
    Destroy(second);
    EXPECT_NO_THROW(Engine::Tick());
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(otherDisposed);
    // Joined into one text so that the search does not depend on which line holds which message.
    std::string all;
    for (const auto& line : capture.Lines()) all += line.text + "\n";
    EXPECT_NE(all.find("dispose failed"), std::string::npos);
    EXPECT_NE(all.find("callback failed"), std::string::npos);
}

}  // namespace
