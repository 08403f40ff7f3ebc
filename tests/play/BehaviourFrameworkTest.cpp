// The behaviour list of a member: exact-type lookups, add/refresh/remove, the three passes
// and the ends of the behaviours when the member is destroyed.
#include <string>
#include <vector>

#include "PlayTestSupport.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"
#include "play/member/CharacterController.hpp"
#include "play/member/ObjectController.hpp"

namespace {

using namespace Zelk::Scene::Play::Behaviour::Base;
using playtest::EngineFixture;

// Probe and its subclasses write here, so one list shows the order of calls across several
// behaviours. It outlives a test, which is why SetUp empties it.
std::vector<std::string> journal;

// Logs each call as name, dot, call; Enter and Refresh add the number of data entries, so Enter
// with {1, 2} logs "Probe.Enter2". Name is virtual so that subclasses share these bodies yet log
// under their own name.
struct Probe : ZelkBehaviour {
    virtual std::string Name() const { return "Probe"; }
    void Enter(ZelkBehaviourController& root, const BehaviourData& data) override {
        // Kept for subclasses that remove themselves in calls which get no controller, so Enter
        // must have run before those.
        this->root = &root;
        journal.push_back(Name() + ".Enter" + std::to_string(data.size()));
    }
    void Refresh(const BehaviourData& data) override { journal.push_back(Name() + ".Refresh" + std::to_string(data.size())); }
    void Tick() override { journal.push_back(Name() + ".Tick"); }
    void Exit() override { journal.push_back(Name() + ".Exit"); }
    ZelkBehaviourController* root = nullptr;
};
struct DerivedProbe : Probe {
    std::string Name() const override { return "Derived"; }
};
struct OneShot : Probe {
    std::string Name() const override { return "OneShot"; }
    void Enter(ZelkBehaviourController& root, const BehaviourData& data) override {
        Probe::Enter(root, data);
        root.RemoveBehaviour(*this);
    }
};
// Removes itself in its step: the behaviour behind it moves into its place.
struct SelfRemovingTick : Probe {
    std::string Name() const override { return "Quitter"; }
    void Tick() override {
        Probe::Tick();
        root->RemoveBehaviour(*this);
    }
};
// Removes itself in its Exit: still ended once.
struct ExitRemover : Probe {
    std::string Name() const override { return "ExitRemover"; }
    // The removal comes while this Exit is still running. If the controller answered it with a
    // second Exit, that would call RemoveBehaviour again and the journal would hold the entry more
    // than once.
    void Exit() override {
        Probe::Exit();
        root->RemoveBehaviour(*this);
    }
};
// Takes an int from data position 0. Enters are counted apart from the value, so a test can tell a
// call that never came from one whose data was unusable.
struct Typed : ZelkBehaviour {
    enum class Data { Value = 0 };
    void Enter(ZelkBehaviourController&, const BehaviourData& data) override {
        // DataAt gives null for a wrong type as well as for a missing position; value then keeps
        // -1 while enters still goes up.
        if (const int* v = DataAt<int>(data, Data::Value, "Typed")) value = *v;
        ++enters;
    }
    int value = -1;
    int enters = 0;
};

class BehaviourFrameworkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        member = &engine::GameObject::Create("Member").AddComponent<ZelkBehaviourController>();
    }
    ZelkBehaviourController* member = nullptr;
};

TEST_F(BehaviourFrameworkTest, AddTableAbsentPresentSubclassSelfRemoving) {
    // Absent: made, appended, then entered with the data.
    auto first = member->AddBehaviour<Probe>({1, 2});
    ASSERT_TRUE(first);
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.Enter2"}));
    EXPECT_EQ(member->Behaviours().size(), 1u);

    // Present: the same instance back, no Enter, data dropped.
    auto again = member->AddBehaviour<Probe>({7});
    // Equal pointers prove that no second Probe was made, and the unchanged journal shows that {7}
    // led to neither Enter nor Refresh.
    EXPECT_EQ(again, first);
    EXPECT_EQ(journal.size(), 1u);

    // A subclass is another type: it is added beside, and Probe lookups never return it.
    auto derived = member->AddBehaviour<DerivedProbe>();
    EXPECT_NE(std::static_pointer_cast<Probe>(derived), first);
    EXPECT_EQ(member->GetBehaviour<Probe>(), first);
    member->RemoveBehaviour<Probe>();
    EXPECT_EQ(member->GetBehaviour<Probe>(), nullptr);
    EXPECT_TRUE(member->HasBehaviour<DerivedProbe>());

    // Self-removing: returned, not in the list, its Exit ran once.
    journal.clear();
    auto once = member->AddBehaviour<OneShot>();
    ASSERT_TRUE(once);
    EXPECT_FALSE(member->HasBehaviour<OneShot>());
    EXPECT_EQ(journal, (std::vector<std::string>{"OneShot.Enter0", "OneShot.Exit"}));
    // Adding it again runs it anew.
    member->AddBehaviour<OneShot>();
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(BehaviourFrameworkTest, RefreshAndRemoveOnAbsentTypesDoNothing) {
    member->RefreshBehaviour<Probe>({1});
    member->RemoveBehaviour<Probe>();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(member->Behaviours().empty());

    member->AddBehaviour<Probe>();
    member->RefreshBehaviour<Probe>({1, 2, 3});
    Probe stranger;  // never in the list
    // Removal by reference goes by instance, not by type: a Probe is in the list, yet no Exit is
    // logged.
    member->RemoveBehaviour(stranger);
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.Enter0", "Probe.Refresh3"}));
}

TEST_F(BehaviourFrameworkTest, ABadDataCastSkipsTheCall) {
    auto typed = member->AddBehaviour<Typed>({std::string("not a number")});
    EXPECT_EQ(typed->value, -1);
    EXPECT_EQ(typed->enters, 1);
    // Needed before the next add: with a Typed still in the list, AddBehaviour would hand back the
    // old one and drop the 42.
    member->RemoveBehaviour<Typed>();
    EXPECT_EQ(member->AddBehaviour<Typed>({42})->value, 42);
    member->RemoveBehaviour<Typed>();
    EXPECT_EQ(member->AddBehaviour<Typed>()->value, -1);  // position missing
}

TEST_F(BehaviourFrameworkTest, APassReReadsTheListSoTheNextInPlaceIsNotStepped) {
    member->AddBehaviour<SelfRemovingTick>();
    member->AddBehaviour<Probe>();
    journal.clear();
    // The quitter at index 0 removes itself and the list shrinks to one entry; the pass goes on to
    // index 1, finds the end and stops.
    engine::Engine::Tick(0.016);
    // The quitter stepped and left; the probe moved into index 0 and waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"Quitter.Tick", "Quitter.Exit"}));
    journal.clear();
    engine::Engine::Tick(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.Tick"}));
}

TEST_F(BehaviourFrameworkTest, DestroyEndsEachBehaviourOnceInListOrder) {
    member->AddBehaviour<Probe>();
    member->AddBehaviour<ExitRemover>();
    member->AddBehaviour<DerivedProbe>();
    journal.clear();
    engine::Handle<ZelkBehaviourController> alive = member;
    engine::Destroy(member->gameObject());
    engine::Engine::Tick(0.016);
    // ExitRemover takes itself out while the list is being ended. Derived.Exit must still follow,
    // so the removal may not make the loop skip the next behaviour.
    EXPECT_EQ(journal, (std::vector<std::string>{"Probe.Exit", "ExitRemover.Exit", "Derived.Exit"}));
    EXPECT_FALSE(alive);
}

TEST_F(BehaviourFrameworkTest, ACharacterEndsItsPlateAndSaysSoAfterItsBehaviours) {
    auto& object = engine::GameObject::Create("Character");
    auto& character = object.AddComponent<CharacterController>();
    // An object of its own with no parent set here, so its end has to come through the
    // CharacterHud link.
    auto& plate = engine::GameObject::Create("Plate");
    character.CharacterHud = &plate;
    character.AddBehaviour<Probe>();
    engine::Handle<engine::GameObject> plateHandle = &plate;
    auto sub = character.Destoryed.Add([] { journal.push_back("Destoryed"); });
    journal.clear();
    engine::Destroy(object);
    engine::Engine::Tick(0.016);
    // The plate's end follows from the character's, so a second frame gives it time to finish
    // before its handle is checked.
    engine::Engine::Tick(0.016);
    EXPECT_EQ(journal.back(), "Destoryed");
    // Read from the back: Destoryed is last with the behaviour's Exit directly before it, so
    // listeners hear of the end after the behaviours have ended.
    EXPECT_EQ(journal[journal.size() - 2], "Probe.Exit");
    EXPECT_FALSE(plateHandle);
}

TEST_F(BehaviourFrameworkTest, AnObjectEndsBothPlates) {
    auto& object = engine::GameObject::Create("Npc");
    auto& npc = object.AddComponent<ObjectController>();
    auto& name = engine::GameObject::Create("NamePlate");
    auto& quest = engine::GameObject::Create("QuestPlate");
    npc.objectHud = &name;
    npc.questHud = &quest;
    engine::Handle<engine::GameObject> a = &name, b = &quest;
    engine::Destroy(object);
    engine::Engine::Tick(0.016);
    engine::Engine::Tick(0.016);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
