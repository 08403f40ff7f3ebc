/*
 * Checks the life cycle of objects and components: which hooks run, in what order, and when a
 * destroy takes effect. Recorder turns each hook call into a log line, and the tests compare the
 * whole log after every step. Creation and activation hooks run inside the call that causes them,
 * while Start, the update hooks and destruction wait for Engine::Tick. Later tests cover component
 * lookups, searches over all objects and the order of children. Small frame lengths such as 0.001
 * keep FixedUpdate out of logs where it is not wanted.
 */
#include <gtest/gtest.h>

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

// Writes "<name>.<hook>" for every hook the engine calls.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& log, std::string name = "r") : log_(log), name_(std::move(name)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    // Not a coroutine: it hands back an empty Task, and the component gets its updates in that
    // same frame.
    Task<void> Start() override {
        Note("Start");
        return {};
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_.push_back(name_ + "." + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

using Log = std::vector<std::string>;

// Components keep references to the fixture's log, which outlives the engine reset.
class GameObjectTest : public enginetest::EngineTest {
protected:
    Log log;
};

TEST_F(GameObjectTest, HooksRunInTheFixedPhaseOrder) {
    auto& go = GameObject::Create("o");
    go.AddComponent<Recorder>(log);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"})) << "creation hooks run at once";

    log.clear();
    Engine::Tick(0.05);  // two fixed steps of 0.02 s
    EXPECT_EQ(log, (Log{"r.Start", "r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    log.clear();
    Engine::Tick(0.01);  // the leftover 0.01 s plus this 0.01 s make one more fixed step
    EXPECT_EQ(log, (Log{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    log.clear();
    Destroy(go);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The three fixed steps used up the 0.06 s so far, so 0.001 s brings no FixedUpdate. The
    // doomed object still gets its Update and LateUpdate, and only then the two teardown hooks.
    Engine::Tick(0.001);
    EXPECT_EQ(log, (Log{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, AnInactiveObjectWaitsForItsFirstActivationBeforeAwake) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active itself but not in the hierarchy, and the second of these decides whether
    // Awake runs; adding the component therefore logs nothing.
    auto& child = GameObject::Create("child", &parent);
    child.AddComponent<Recorder>(log, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Engine::Tick();
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    // Switching off and on again repeats OnDisable and OnEnable but not Awake, which runs once per
    // component. Start has not run yet, as no frame has passed since the first activation, so it
    // comes after both rounds.
    parent.SetActive(false);
    parent.SetActive(true);
    Engine::Tick(0.001);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(GameObjectTest, ADisabledComponentSkipsFramesAndStartsWhenFirstEnabled) {
    auto& go = GameObject::Create("o");
    auto& r = go.AddComponent<Recorder>(log);
    // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable. Start
    // is held back, not lost: it runs in the first frame in which the component is enabled.
    r.SetEnabled(false);
    Engine::Tick(0.001);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    log.clear();
    r.SetEnabled(true);
    Engine::Tick(0.001);
    EXPECT_EQ(log, (Log{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

class Killer : public engine::Component {
public:
    GameObject* victim = nullptr;
    Handle<GameObject> seenDuringFrame;

protected:
    void Update() override {
        if (victim == nullptr) return;
        Destroy(*victim);
        // The handle is taken after the Destroy call on purpose: an object marked for destruction
        // can still be referred to until the frame ends.
        seenDuringFrame = victim;
        victim->SetName("still usable");  // the object lives until the end of the frame
        // Cleared so that a later Update does not follow a pointer to an object that is gone.
        victim = nullptr;
    }
};

TEST_F(GameObjectTest, ADestroyInsideACallbackTakesEffectAtTheEndOfTheFrame) {
    auto& victim = GameObject::Create("victim");
    auto& child = GameObject::Create("child", &victim);
    auto& recorder = child.AddComponent<Recorder>(log, "child");
    // The handle is taken while the component lives. Unlike the plain reference beside it, it can
    // be asked after the destroy whether its target still exists.
    Handle<Recorder> recorderHandle = &recorder;
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    killer.victim = &victim;
    Handle<GameObject> victimHandle = &victim;

    Engine::Tick(0.001);
    // Both handles were made for the same object at different times, and they still compare equal
    // after it is gone.
    EXPECT_TRUE(killer.seenDuringFrame == victimHandle);
    EXPECT_FALSE(victimHandle) << "gone once the frame ended";
    EXPECT_FALSE(recorderHandle) << "its children's components go with it";
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    // A dead handle has two behaviours: Get() returns null for callers that check, while the arrow
    // operator throws instead of following a stale pointer.
    EXPECT_THROW(recorderHandle->gameObject(), engine::MissingReference);
    // The size is unsigned, so with fewer than two entries size() - 2 would wrap round to a huge
    // index; the assertion stops the test first.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "child.OnDisable");
    EXPECT_EQ(log.back(), "child.OnDestroy");
}

TEST_F(GameObjectTest, DestroyAfterADelayAndDestroyingAComponentAlone) {
    auto& go = GameObject::Create("o");
    auto& r = go.AddComponent<Recorder>(log);
    Handle<GameObject> h = &go;
    Handle<Recorder> rh = &r;
    // Destroying the component leaves its object alone: after the frame rh is empty, h still holds
    // and the lookup finds nothing.
    Destroy(r);
    Engine::Tick(0.001);
    EXPECT_FALSE(rh);
    EXPECT_TRUE(h);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);

    // The delay of 0.5 s is not over after 0.3 s, but it is after 0.6 s. Two frames are used
    // because each stays below the longest frame the engine accepts, a third of a second.
    Destroy(go, 0.5);
    Engine::Tick(0.3);
    EXPECT_TRUE(h);
    Engine::Tick(0.3);
    EXPECT_FALSE(h);
}

class Thrower : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(GameObjectTest, AThrowingHookIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    engine::LogCapture capture;
    // The throwing component is created before the counter, so an exception that escaped its hook
    // would keep the counter from being updated.
    GameObject::Create("bad").AddComponent<Thrower>();
    auto& counter = GameObject::Create("good").AddComponent<Counter>();
    Engine::Tick();
    Engine::Tick();
    EXPECT_EQ(counter.updates, 2);
    // Two frames give two entries: a component that throws is not switched off and is called again
    // in the next frame.
    EXPECT_EQ(capture.Count("update failed"), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Thrower.Update on \"bad\""));
}

class Base : public engine::Component {};
class Derived : public Base {};
class Other : public engine::Component {};

TEST_F(GameObjectTest, ComponentLookupsMatchBaseTypesAndWalkChildrenInOrder) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a", &root);
    auto& b = GameObject::Create("b", &root);
    auto& aDerived = a.AddComponent<Derived>();
    auto& bBase = b.AddComponent<Base>();

    // A lookup by base type finds a Derived, but the reverse fails: the plain Base on b is not a
    // Derived.
    EXPECT_EQ(a.GetComponent<Base>(), &aDerived);
    EXPECT_EQ(b.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &aDerived);
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &bBase) << "inactive objects are skipped";
    // The argument true includes inactive objects, so a, being the first child, is found again
    // ahead of b.
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), &aDerived);
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true).size(), 2u);
    // The search upwards starts at the object itself, and it finds the component although a is
    // inactive by now.
    EXPECT_EQ(a.GetComponentInParent<Derived>(), &aDerived);

    auto& other = root.GetOrAddComponent<Other>();
    // The second call returns the same address, so nothing was added; the count of 1 below
    // confirms it and also shows that GetComponents does not look into children.
    EXPECT_EQ(&root.GetOrAddComponent<Other>(), &other);
    EXPECT_EQ(root.GetComponents<engine::Component>().size(), 1u);
}

TEST_F(GameObjectTest, FindAndCountSeeOnlyActiveObjectsInCreationOrder) {
    auto& first = GameObject::Create("1").AddComponent<Derived>();
    auto& second = GameObject::Create("2").AddComponent<Base>();
    GameObject::Create("3").AddComponent<Other>();
    // The Derived on the first object counts as a Base, so there are two matches and the one
    // created earliest wins.
    EXPECT_EQ(engine::FindFirstObjectOfType<Base>(), &first);
    EXPECT_EQ(engine::CountObjectsOfType<Base>(), 2u);
    first.gameObject().SetActive(false);
    EXPECT_EQ(engine::FindFirstObjectOfType<Base>(), &second);
    EXPECT_EQ(engine::CountObjectsOfType<Base>(), 1u);
    // Searches leave the object out as soon as Destroy is called, although it lives until the
    // frame ends.
    Destroy(second.gameObject());
    EXPECT_EQ(engine::FindFirstObjectOfType<Base>(), nullptr) << "an object being destroyed is not found";
    Engine::Tick();
    // Object 1 is inactive and object 2 is destroyed, so the Other on object 3 is the one
    // component left to find.
    EXPECT_EQ(engine::FindObjectsOfType<engine::Component>().size(), 1u);
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndAMovedChildBecomesTheLast) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a", &root);
    auto& b = GameObject::Create("b", &root);
    auto& c = GameObject::Create("c", &root);
    auto& pivot = GameObject::Create("FootPivot", &b);
    EXPECT_EQ(root.Child(0), &a);
    // Valid indexes are 0 to 2 here; one past the end gives null and does not throw.
    EXPECT_EQ(root.Child(3), nullptr);
    EXPECT_EQ(root.Find("b/FootPivot"), &pivot);
    EXPECT_EQ(root.Find("b/none"), nullptr);

    // Setting the parent it already has reports success and changes nothing. Moving to the end
    // takes the explicit call below, which turns a, b, c into b, c, a.
    EXPECT_TRUE(a.SetParent(&root));
    EXPECT_EQ(a.SiblingIndex(), 0u) << "the same parent keeps the order";
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&b, &c, &a}));
    EXPECT_EQ(a.SiblingIndex(), 2u);

    auto& other = GameObject::Create("other");
    other.SetActive(false);
    // The move takes the whole subtree along: pivot, a child of b, becomes inactive through other,
    // and root closes the gap and keeps c, a.
    EXPECT_TRUE(b.SetParent(&other));
    EXPECT_FALSE(pivot.ActiveInHierarchy()) << "moving under an inactive parent deactivates";
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&c, &a}));
    // The chain is now other, b, pivot. Accepting this call would close it into a loop without a
    // root, so it returns false and leaves the tree as it was.
    EXPECT_FALSE(other.SetParent(&pivot)) << "an object cannot go under its own descendant";
    EXPECT_EQ(&pivot.Root(), &other);
}

}  // namespace
