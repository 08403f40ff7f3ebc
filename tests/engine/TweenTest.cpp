/*
 * Checks tweens and sequences by running frames of known length and comparing the values they
 * write. A tween reads its start value through a getter when its delay is over, then writes
 * through a setter until it completes or is killed. Tweens made with a target follow that target's
 * lifetime: once it is gone, neither accessors nor user callbacks may run. Those tests destroy an
 * object, tick once so that it is freed at the end of the frame, and only then poke the tween. The
 * last test checks the easing curves on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Tween.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Ease;
using engine::Engine;
using engine::Task;
using engine::Tween;

// A value the tweens write, with the number of writes.
struct Box {
    float value = 0;
    int writes = 0;
    // The accessors capture this and no target is given, so nothing ends the tween when the box
    // goes away. The box must stay in place and outlive its tweens. Linear is the default here so
    // that expected values can be worked out by plain proportion.
    engine::Tween To(float end, double seconds, Ease ease = Ease::Linear) {
        return engine::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, seconds)
            .SetEase(ease);
    }
};

// The callbacks and boxes live in the fixture, which gtest builds anew for each test, so they
// outlast the coroutines and lambdas that refer to them inside a test body.
class TweenTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> events;
    Box a, b;
};

TEST_F(TweenTest, ReadsItsStartValueWhenItReallyStartsAfterItsDelay) {
    a.value = 0;
    auto t = a.To(10, 1.0).SetDelay(0.5);
    Engine::Tick(0.25);
    EXPECT_EQ(a.writes, 0);
    a.value = 6;  // changed while the tween waits: the tween starts from here
    Engine::Tick(0.25);
    EXPECT_FLOAT_EQ(a.value, 6);
    // The delay ended at 0.5 s with the value at 6, so the tween covers 6 to 10, and half of its
    // second gives 8. Had it read the start value on creation, the result would be 5.
    Engine::Tick(0.5);
    EXPECT_FLOAT_EQ(a.value, 8);
    Engine::Tick(0.5);
    EXPECT_FLOAT_EQ(a.value, 10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive()) << "completion kills it";
}

TEST_F(TweenTest, ASequenceRunsAppendedMembersInTurnAndJoinedOnesTogether) {
    auto seq = engine::NewSequence();
    seq.Append(a.To(1, 0.5)).Join(b.To(2, 0.5)).AppendInterval(0.25).Append(a.To(0, 0.5));
    // Join places b beside the member before it and adds no length, so the total is 0.5 + 0.25 +
    // 0.5.
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.25);
    struct Step {
        double dt;
        float a, b;
    };
    const Step steps[] = {
        {0.25, 0.5f, 1.0f},   // the joined members move side by side
        {0.25, 1.0f, 2.0f},   // both done
        {0.25, 1.0f, 2.0f},   // the interval
        {0.25, 0.5f, 2.0f},   // the last fade started from 1, where the first one left a
        {0.25, 0.0f, 2.0f},
    };
    for (const auto& s : steps) {
        Engine::Tick(s.dt);
        EXPECT_FLOAT_EQ(a.value, s.a) << "at " << seq.Elapsed();
        EXPECT_FLOAT_EQ(b.value, s.b) << "at " << seq.Elapsed();
    }
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, RewindPutsTargetsBackAtTheirStartValuesIncludingTheDelay) {
    a.value = 1;
    b.value = 5;
    auto seq = engine::NewSequence();
    seq.Append(a.To(0, 0.5)).Append(b.To(0, 0.5)).Append(a.To(3, 0.5));
    seq.SetDelay(0.2);
    // After the 0.2 s delay the sequence is 1.25 s in, halfway through its third member. That one
    // started at 0, where the first left a, so a stands at 1.5 on its way to 3.
    Engine::Tick(0.2 + 1.25);
    ASSERT_NEAR(a.value, 1.5f, 1e-5);
    ASSERT_FLOAT_EQ(b.value, 0);

    // Two members write a, one starting from 1 and the other from 0. The later one has to be
    // undone first, or a would end at 0 instead of 1.
    seq.Rewind();
    EXPECT_FLOAT_EQ(a.value, 1) << "the earliest member's start value is what remains";
    EXPECT_FLOAT_EQ(b.value, 5);
    EXPECT_FALSE(seq.IsPlaying());
    Engine::Tick(1.0);
    EXPECT_FLOAT_EQ(a.value, 1) << "paused after a rewind";

    seq.Play();
    Engine::Tick(0.1);
    EXPECT_FLOAT_EQ(a.value, 1) << "the delay runs again";
    // In all 0.45 s have passed since Play. Less the 0.2 s delay, that is 0.25 s into the first
    // fade, halfway from 1 to 0.
    Engine::Tick(0.35);
    EXPECT_NEAR(a.value, 0.5f, 1e-5);

    // The sequence also writes a, so it has to be stopped before the single tween is tried on the
    // same box.
    seq.Kill();
    a.value = 4;
    auto single = a.To(8, 1.0).SetDelay(0.5);
    // Half a second of delay and half of the run bring a to 6, so the rewind has something to
    // undo.
    Engine::Tick(1.0);
    single.Rewind();
    EXPECT_FLOAT_EQ(a.value, 4);
    EXPECT_DOUBLE_EQ(single.Elapsed(), 0);
}

TEST_F(TweenTest, AnEndlessYoyoGoesThereAndBackUntilKilled) {
    a.value = 1;
    auto t = a.To(0.5f, 1.25, Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    // Each tick is half of one pass. The value goes from 1 down to 0.5 in two ticks and back up in
    // the next two, and no pass ends the tween because the loop count is -1.
    const float expected[] = {0.75f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f};
    for (float e : expected) {
        Engine::Tick(0.625);
        EXPECT_NEAR(a.value, e, 1e-5);
    }
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    t.Kill();
    // Without the kill this tick would move the value back to 0.75.
    Engine::Tick(0.625);
    EXPECT_NEAR(a.value, 0.5f, 1e-5);
}

TEST_F(TweenTest, KillWithAndWithoutCompletionAndTheCallbacksItFires) {
    struct Case {
        const char* name;
        // The same tween is ended in three ways after half of its run. Killing with completion has
        // to look just like running out: end value 10 and a complete event before the kill event.
        int how;  // 0: runs out, 1: Kill(false), 2: Kill(true)
        std::vector<std::string> events;
        float value;
    };
    const Case cases[] = {
        {"completed", 0, {"start", "complete", "kill"}, 10},
        {"killed", 1, {"start", "kill"}, 5},
        {"killed completing", 2, {"start", "complete", "kill"}, 10},
    };
    for (const auto& c : cases) {
        // Starts each case with a clean engine, so that no earlier tween still writes to the
        // shared box.
        Engine::ResetForTests();
        events.clear();
        a.value = 0;
        auto t = a.To(10, 1.0)
                     .OnStart([&] { events.push_back("start"); })
                     .OnComplete([&] { events.push_back("complete"); })
                     .OnKill([&] { events.push_back("kill"); });
        Engine::Tick(0.5);
        if (c.how == 0) Engine::Tick(0.5);
        if (c.how == 1) t.Kill(false);
        if (c.how == 2) t.Kill(true);
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FLOAT_EQ(a.value, c.value) << c.name;
        // Completion and activity are separate: a tween killed without completing is inactive and
        // yet not complete.
        EXPECT_EQ(t.IsComplete(), c.how != 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
        t.Kill(true);  // a dead tween ignores everything
        t.Rewind();
        EXPECT_EQ(events.size(), c.events.size()) << c.name;
    }
}

class Group : public engine::Component {
public:
    float alpha = 1;
    Tween Fade(float to, double seconds) {
        // Passing *this as the first argument makes the component the tween's target. That ties
        // the tween to the component's lifetime and lets KillTweensOf and IsTweening find it,
        // which the tweens of Box do not offer.
        return engine::To<float>(*this, [this] { return alpha; }, [this](float v) { alpha = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, KillTweensOfStopsEveryTweenOfThatTargetOnly) {
    auto& g1 = engine::GameObject::Create("g1").AddComponent<Group>();
    auto& g2 = engine::GameObject::Create("g2").AddComponent<Group>();
    int completions = 0;
    g1.Fade(0, 1.0).OnComplete([&] { ++completions; });
    g1.Fade(0.5f, 2.0).OnComplete([&] { ++completions; });
    auto other = g2.Fade(0, 1.0);
    EXPECT_TRUE(engine::IsTweening(&g1));
    // Both fades of g1 are counted and stopped, whatever their end value or duration. The fade of
    // g2 has another target and keeps running.
    EXPECT_EQ(engine::KillTweensOf(&g1), 2);
    EXPECT_EQ(completions, 0) << "killed without completing";
    EXPECT_FALSE(engine::IsTweening(&g1));
    EXPECT_TRUE(other.IsActive());
    Engine::Tick(0.5);
    // The tweens were killed before any frame ran, so alpha was never written and still has its
    // initial value.
    EXPECT_FLOAT_EQ(g1.alpha, 1);
    EXPECT_FLOAT_EQ(g2.alpha, 0.5f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndNeverTouchesItAgain) {
    auto& go = engine::GameObject::Create("toast");
    auto& group = go.AddComponent<Group>();
    bool killed = false;
    auto t = group.Fade(0, 1.0).OnKill([&] { killed = true; });
    auto seq = engine::NewSequence();
    // The sequence lasts 1.5 s, and the ticks below add up to 2 s. The time of the dead member
    // still has to pass without its accessors being called.
    seq.AppendInterval(0.5).Append(group.Fade(0.2f, 1.0));  // a member bound to the same target
    Engine::Tick(0.25);
    engine::Destroy(go);
    Engine::Tick(0.25);  // the object lives to the end of this frame
    Engine::Tick(0.5);   // freed: touching it now would be a use after free (the sanitizer build checks)
    EXPECT_FALSE(killed) << "no user callback runs once the target is gone";
    EXPECT_FALSE(t.IsActive());
    Engine::Tick(1.0);
    EXPECT_TRUE(seq.IsComplete()) << "the sequence itself had no target and ran out";
}

TEST_F(TweenTest, ASequenceMemberWhoseTargetDiedBeforeItsSlotNeverStartsOrCompletes) {
    auto& first = engine::GameObject::Create("first").AddComponent<Group>();
    auto& goSecond = engine::GameObject::Create("second");
    auto& second = goSecond.AddComponent<Group>();
    int secondUpdates = 0, secondCompletions = 0;
    bool secondKilled = false;
    auto seq = engine::NewSequence();
    seq.Append(first.Fade(0, 0.5))
        .Append(second.Fade(0, 0.5)
                    .OnUpdate([&] { ++secondUpdates; })
                    .OnComplete([&] { ++secondCompletions; })
                    .OnKill([&] { secondKilled = true; }));
    Engine::Tick(0.1);
    engine::Destroy(goSecond);
    Engine::Tick(0.1);  // freed at the end of this frame
    // The clock goes from 0.2 to 0.7 s, past the slot's start at 0.5 s. The next tick reaches 1.2
    // s, past the sequence's full length of 1 s.
    Engine::Tick(0.5);  // the second slot begins: reading its start value would touch freed memory
    Engine::Tick(0.5);
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_EQ(secondCompletions, 0);
    EXPECT_FALSE(secondKilled);
    EXPECT_FLOAT_EQ(first.alpha, 0);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, CompletingATweenWhoseTargetWasJustFreedKillsItWithoutTouchingIt) {
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        auto& go = engine::GameObject::Create("toast");
        auto& group = go.AddComponent<Group>();
        bool completed = false, killed = false;
        // At 0.1 s the 0.5 s delay is still running, so the tween has not read its start value
        // yet. Completing it now must not go through the getter of the freed component to fetch
        // one.
        auto t = group.Fade(0, 1.0).SetDelay(0.5).OnComplete([&] { completed = true; }).OnKill([&] {
            killed = true;
        });
        engine::Destroy(go);
        Engine::Tick(0.1);  // the manager still saw it alive; freed at the end of the frame
        if (how == 0) t.Complete();
        if (how == 1) t.Kill(true);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(killed);
        EXPECT_FALSE(t.IsActive());
    }
}

// Counts the callbacks it gets, on itself (a use after free once it is gone) and outside.
class Counted : public Group {
public:
    // Points to a counter in the test, which can still be read after the component is freed. It
    // has to be set before Count can run.
    int* outside = nullptr;
    int kills = 0;
    void Count() {
        ++kills;
        ++*outside;
    }
};

TEST_F(TweenTest, ATweenWhoseTargetDiesRunsNoneOfItsCallbacks) {
    struct Case {
        const char* name;
        bool inSequence;
        // The kill is done through the member's own handle in the sequence cases too, so it also
        // covers a call on a tween that belongs to a sequence.
        int killHow;  // 0: left to the manager, 1: Kill(false), 2: Kill(true)
    };
    const Case cases[] = {{"left alone", false, 0}, {"killed", false, 1}, {"completed", false, 2},
                          {"sequence member", true, 0}, {"sequence killed", true, 1}, {"sequence completed", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        auto& go = engine::GameObject::Create("b");
        auto& b = go.AddComponent<Counted>();
        b.outside = &fired;
        // The callbacks use the component directly, so running one after the object is freed would
        // touch dead memory as well as raise fired.
        Tween t = b.Fade(0, 1.0).OnKill([&b] { b.Count(); }).OnComplete([&b] { b.Count(); });
        auto seq = engine::NewSequence();
        if (c.inSequence) seq.Append(t);
        engine::Destroy(go);
        Engine::Tick(0.1);  // freed at the end of this frame
        // Picks the tween that the manager runs by itself: the sequence when t was appended to it,
        // otherwise t.
        Tween which = c.inSequence ? Tween(seq) : t;
        if (c.killHow == 1) t.Kill(false);
        if (c.killHow == 2) t.Kill(true);
        Engine::Tick(0.1);
        // Longer than the whole fade, so a tween that wrongly survived would reach its end here
        // and fire its callbacks.
        Engine::Tick(2.0);
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(which.IsActive());
    }
}

TEST_F(TweenTest, AwaitingATweenThatDiesWithItsTargetFailsAndOneKilledOnPurposeResumes) {
    engine::LogCapture capture;
    auto& go = engine::GameObject::Create("g");
    auto& dying = go.AddComponent<Group>();
    auto& kept = engine::GameObject::Create("k").AddComponent<Group>();
    // The tween and the name are parameters taken by value, so they live in the coroutine frame
    // and stay valid while it is suspended. The lambda itself has to outlive the frame, which
    // reaches events through it.
    auto wait = [&](Tween t, std::string name) -> Task<void> {
        try {
            co_await t;
            events.push_back(name + " resumed");
        } catch (const engine::MissingReference&) {
            events.push_back(name + " target destroyed");
            // Throwing again leaves the task faulted, which is what FireAndForget needs in order
            // to log it.
            throw;
        }
    };
    Task<void> dies = wait(dying.Fade(0, 1.0), "dies");
    engine::FireAndForget(dies, "the fade");
    Task<void> byKillOf = wait(kept.Fade(0, 1.0), "kill of");
    // SetTarget replaces the component as the target, so this fade is found under &events and no
    // longer under &kept. That is why each of the two kill calls below counts 1.
    Task<void> byKill = wait(kept.Fade(0.5f, 1.0).SetTarget(&events), "kill");
    engine::Destroy(go);
    Engine::Tick(0.1);
    // The object is freed at the end of the frame before, so this is the first frame that can find
    // the target gone and fail the waiting coroutine.
    Engine::Tick(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"dies target destroyed"}));
    EXPECT_TRUE(dies.IsFaulted());
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines().back().text.find("the fade"), std::string::npos) << "logged like any task failure";

    EXPECT_EQ(engine::KillTweensOf(&kept), 1);
    EXPECT_EQ(engine::KillTweensOf(&events), 1);
    // A tween stopped by KillTweensOf resumes its awaiter normally. Only the loss of the target
    // counts as a failure.
    EXPECT_TRUE(byKillOf.IsCompletedSuccessfully());
    EXPECT_TRUE(byKill.IsCompletedSuccessfully());
}

TEST_F(TweenTest, ANewTargetAtADeadTargetsAddressIsNotTweening) {
    // An owner whose life can end and start again at the same address, as a freed object's
    // memory is reused by the next one.
    struct Reused {
        std::shared_ptr<char> life = std::make_shared<char>();
        // Gives out a weak reference, so a tween can tell that the owner's life has ended without
        // prolonging it.
        std::weak_ptr<void> LifetimeToken() const { return life; }
        float value = 0;
    } target;
    int kills = 0;
    engine::To<float>(target, [&] { return target.value; }, [&](float v) { target.value = v; }, 1.0f, 1.0)
        .OnKill([&] { ++kills; });
    // Replacing the only shared_ptr expires the tokens handed out earlier, while the address of
    // target stays the same.
    target.life = std::make_shared<char>();  // the first target died; a new one lives here
    // Matching the address alone would answer true here. The lookup also has to check that the
    // lifetime the tween was bound to is still going.
    EXPECT_FALSE(engine::IsTweening(&target));
    EXPECT_EQ(engine::KillTweensOf(&target), 0);
    Engine::Tick(0.5);
    EXPECT_EQ(kills, 0);
    EXPECT_FLOAT_EQ(target.value, 0) << "the dead target's tween never writes the new one";
    EXPECT_EQ(engine::RunningTweenCount(), 0);
}

TEST_F(TweenTest, SequenceCallbacksAtTheStartFireOnEveryLoopAndAfterARewind) {
    int atStart = 0, inMiddle = 0;
    auto seq = engine::NewSequence();
    seq.AppendCallback([&] { ++atStart; }).AppendInterval(0.5).AppendCallback([&] { ++inMiddle; }).AppendInterval(0.5);
    // Auto-kill is turned off because completion would otherwise kill the sequence, and a dead
    // tween ignores the Rewind below.
    seq.SetLoops(3).SetAutoKill(false);
    // One loop lasts 1 s and three loops last 3 s. Thirteen ticks reach 3.25 s, so the end is
    // passed whatever rounding does.
    for (int i = 0; i < 13; ++i) Engine::Tick(0.25);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(inMiddle, 3);

    seq.Rewind();
    seq.Play();
    // Only 0.25 s into the new run: the callback at 0 fires, and the one at 0.5 s is not reached.
    Engine::Tick(0.25);
    EXPECT_EQ(atStart, 4) << "a rewound sequence fires its first callback again";
    EXPECT_EQ(inMiddle, 3);
}

TEST_F(TweenTest, AwaitingATweenResumesWhenItIsKilledOrAtOnceWhenItIsDead) {
    auto wait = [&](Tween t, std::string name) -> Task<void> {
        co_await t;
        events.push_back(name + " resumed");
    };
    Tween runs = a.To(1, 0.5);
    Tween stopped = b.To(1, 5.0);
    Task<void> w1 = wait(runs, "runs");
    Task<void> w2 = wait(stopped, "stopped");
    EXPECT_TRUE(events.empty());
    Engine::Tick(0.25);
    // Resumes the second coroutine inside this call, before the first has finished, so the order
    // of events follows the end of the tweens and not the order of the awaits.
    stopped.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"stopped resumed"}));
    Engine::Tick(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"stopped resumed", "runs resumed"}));

    // The tween ran out and was killed on the tick before. Its handle can still be awaited, and
    // the coroutine goes through without suspending.
    Task<void> w3 = wait(runs, "dead");
    EXPECT_EQ(events.back(), "dead resumed");
    Task<void> w4 = wait(engine::NewSequence(), "empty");
    Engine::Tick(0.01);
    EXPECT_EQ(events.back(), "empty resumed") << "an empty sequence completes at its first frame";
}

TEST_F(TweenTest, TweensOfVectorsAndColoursInterpolateEachComponent) {
    engine::Vector3 scale{1.15f, 1.15f, 1};
    engine::Color color{1, 1, 1, 0};
    engine::To<engine::Vector3>([&] { return scale; }, [&](engine::Vector3 v) { scale = v; }, {1, 1, 1}, 1.0)
        .SetEase(Ease::Linear);
    engine::To<engine::Color>([&] { return color; }, [&](engine::Color c) { color = c; }, {1, 1, 1, 1}, 1.0)
        .SetEase(Ease::Linear);
    Engine::Tick(0.5);
    // Halfway from 1.15 to 1 is 1.075. The z component starts and ends at 1, so it must not move.
    EXPECT_NEAR(scale.x, 1.075f, 1e-5);
    EXPECT_FLOAT_EQ(scale.z, 1);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 1);
}

// Needs no fixture, since the curves are plain functions of their input and use no engine state.
TEST(EaseTest, NamedCurvesHaveTheirStandardShape) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InSine, 0.2928932f}, {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},   {Ease::OutQuad, 0.75f},     {Ease::InCubic, 0.125f},
        {Ease::OutCirc, 0.8660254f}, {Ease::OutQuint, 0.96875f}, {Ease::OutCubic, 0.875f},
    };
    // The values at one half follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InCubic
    // 0.5 cubed = 0.125, and OutCirc the square root of 1 - 0.25, about 0.866.
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << engine::EaseName(c.ease);
    }
    // Walks the enum by number up to InOutBounce, so the values have to be contiguous from 0, and
    // one added after InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-5) << engine::EaseName(e);
        EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-5) << engine::EaseName(e);
        // Each name has to lead back to its own value, so two curves sharing a name would fail
        // here.
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(e)), e);
    }
    EXPECT_FALSE(engine::EaseFromName("Wobble").has_value());
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
