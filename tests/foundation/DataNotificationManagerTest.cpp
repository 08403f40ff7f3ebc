/*
 * Pins down how a hub hands a code and a shared record to its observers: in registration order, to
 * the list as it stood when the dispatch began, with null in place of a record of another type.
 * Recorders append to the fixture's log, so one vector comparison shows who ran, with which code
 * and in which order. The hub is one instance per record type for the whole process, so the
 * fixture resets it around each test. Observers are passed as raw pointers, and destroying one has
 * to take it out of the hub's lists.
 */
#include "foundation/DataNotificationManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Quorlo::Common::DataNotificationManager;
using Quorlo::Common::IDataObserver;

namespace {

// The virtual destructor makes the type polymorphic, which a dynamic cast from this base to a
// concrete record needs.
struct BaseRecord {
    virtual ~BaseRecord() = default;
    int responseCode = 0;
};
struct ItemAmountData : BaseRecord {
    int amount = 0;
};
// Shares only the base with ItemAmountData, so it serves as the wrong record type for Hub.
struct MoneyData : BaseRecord {
    long long money = 0;
};
// Adds nothing; it shows that a type derived from the hub's record type is delivered as well.
struct DerivedAmountData : ItemAmountData {};

// Two unrelated enum types with one value: as plain integers both give the key 10387.
enum class FamilyA { CODE_X = 10387 };
enum class FamilyB { CODE_Y = 10387 };

using Hub = DataNotificationManager<ItemAmountData>;

// Writes "<name>:<code>" into a shared log for every call and runs an optional action.
struct Recorder : IDataObserver<ItemAmountData> {
    // Keeps the address of the log, so the log must outlive the recorder.
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(&l) {}
    void OnMessageReceived(int code, std::shared_ptr<ItemAmountData> data) override {
        // Logged before the action runs, so an observer that throws or removes itself still leaves
        // its entry.
        log->push_back(name + ":" + std::to_string(code));
        // Null deliveries are stored too, so an index here matches the number of the call.
        received.push_back(data);
        // Calling an empty std::function would throw std::bad_function_call.
        if (action) {
            action();
        }
    }
    std::string name;
    std::vector<std::string>* log;
    std::vector<std::shared_ptr<ItemAmountData>> received;
    std::function<void()> action;
};

class DataNotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Hub::ResetForTests(); }
    // Runs after the test body has returned, when its local recorders are already destroyed; the
    // log, a fixture member, still exists.
    void TearDown() override { Hub::ResetForTests(); }

    // Asks for the instance on each call instead of keeping a pointer, which a reset could leave
    // dangling.
    Hub& hub() { return *Hub::GetInstance(); }
    // Sends a fresh record that the test keeps no handle on; for tests that look only at codes and
    // order.
    void Send(int code) { hub().Notify(code, std::make_shared<ItemAmountData>()); }

    std::vector<std::string> log;
};

TEST_F(DataNotificationManagerTest, CallsObserversInRegistrationOrderAndIgnoresDuplicates) {
    Recorder a("a", log), b("b", log), c("c", log);
    hub().AddObserver(7, &b);
    hub().AddObserver(7, &a);
    hub().AddObserver(7, &b);  // duplicate: neither order nor count changes
    hub().AddObserver(7, &c);
    hub().AddObserver(8, &a);  // another code is a separate list
    // Four calls for code 7 name three distinct observers, so the count is 3; the entry under code
    // 8 is not part of it.
    EXPECT_EQ(hub().ObserverCount(7), 3);

    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "c:7"}));

    // One removal undoes the doubled registration.
    hub().RemoveObserver(7, &b);
    log.clear();
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "c:7"}));
}

TEST_F(DataNotificationManagerTest, CodeLeavesTheMapWithItsLastObserverAndComesBack) {
    Recorder a("a", log), stranger("stranger", log);
    hub().AddObserver(7, &a);
    hub().RemoveObserver(7, &stranger);  // never registered: a stays
    hub().RemoveObserver(99, &a);        // code without observers: nothing
    EXPECT_TRUE(hub().HasObservers(7));
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7"}));

    hub().RemoveObserver(7, &a);
    EXPECT_FALSE(hub().HasObservers(7));
    // Without observers a notification does nothing, so the log stays at one entry.
    Send(7);
    EXPECT_EQ(log.size(), 1u);

    // A code that was emptied must accept observers like a new one. The log was not cleared, so
    // the first entry is expected again beside the new one.
    hub().AddObserver(7, &a);
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "a:7"}));
}

TEST_F(DataNotificationManagerTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    Recorder first("first", log), self("self", log), later("later", log), added("added", log);
    // Runs inside Notify, so the list changes while it is being walked: first has been called,
    // self is running and later is still to come.
    self.action = [&] {
        hub().RemoveObserver(7, &self);
        hub().RemoveObserver(7, &later);  // registered when the dispatch began: still called now
        hub().AddObserver(7, &added);     // registered during it: not called now
    };
    hub().AddObserver(7, &first);
    hub().AddObserver(7, &self);
    hub().AddObserver(7, &later);

    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first:7", "self:7", "later:7"}));

    log.clear();
    // The second dispatch sees the changed list. self is no longer called, so its action does not
    // run again and added is registered just once.
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first:7", "added:7"}));
}

TEST_F(DataNotificationManagerTest, TheLastObserverRemovingItselfDropsTheHandlerMidDispatch) {
    Recorder only("only", log);
    // Removes the last entry of code 7 while Notify is still at work on it, so the dispatch has to
    // finish without relying on that entry.
    only.action = [&] { hub().RemoveObserver(7, &only); };
    hub().AddObserver(7, &only);
    Send(7);
    EXPECT_FALSE(hub().HasObservers(7));
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"only:7"}));
}

TEST_F(DataNotificationManagerTest, CodesOfDifferentFamiliesWithOneValueShareAKey) {
    Recorder a("a", log), b("b", log);
    hub().AddObserver(FamilyA::CODE_X, &a);
    hub().AddObserver(FamilyB::CODE_Y, &b);
    EXPECT_EQ(hub().ObserverCount(10387), 2);
    Send(10387);
    EXPECT_EQ(log, (std::vector<std::string>{"a:10387", "b:10387"}));
    // a was registered through FamilyA, yet removal through FamilyB finds it, because only the
    // number counts. The count falls from 2 to 1.
    hub().RemoveObserver(FamilyB::CODE_Y, &a);
    EXPECT_EQ(hub().ObserverCount(10387), 1);
}

TEST_F(DataNotificationManagerTest, EveryObserverGetsTheSameRecordAndOtherTypesArriveAsNothing) {
    Recorder a("a", log), b("b", log);
    hub().AddObserver(5, &a);
    hub().AddObserver(5, &b);

    auto record = std::make_shared<ItemAmountData>();
    hub().Notify(5, record);
    ASSERT_EQ(a.received.size(), 1u);
    // Compares pointers, not contents: the observers share one record and get no copies.
    EXPECT_EQ(a.received[0], record);
    EXPECT_EQ(b.received[0], record);

    // Through the common base, as the connection hands records over.
    std::shared_ptr<BaseRecord> asBase = std::make_shared<DerivedAmountData>();
    // The static type is only BaseRecord, so the hub has to look at the type at run time.
    // DerivedAmountData is an ItemAmountData and arrives as the same object.
    hub().Notify(5, asBase);
    EXPECT_EQ(a.received[1], asBase);

    // Four sends without an ItemAmountData: a MoneyData seen through the base, one under its own
    // type, a string and a plain nullptr. Each still calls the observers, with null as the record.
    std::shared_ptr<BaseRecord> other = std::make_shared<MoneyData>();
    hub().Notify(5, other);
    hub().Notify(5, std::make_shared<MoneyData>());
    hub().Notify(5, std::make_shared<std::string>("unrelated"));
    hub().Notify(5, nullptr);
    ASSERT_EQ(a.received.size(), 6u);
    // Deliveries 0 and 1 were the matching records, so the null ones are 2 to 5.
    for (size_t i = 2; i < a.received.size(); ++i) {
        EXPECT_EQ(a.received[i], nullptr) << "delivery " << i;
    }
}

TEST_F(DataNotificationManagerTest, AThrowingObserverStopsTheRestAndPropagates) {
    Recorder a("a", log), thrower("thrower", log), c("c", log);
    thrower.action = [] { throw std::runtime_error("observer failed"); };
    hub().AddObserver(7, &a);
    hub().AddObserver(7, &thrower);
    hub().AddObserver(7, &c);
    // The exception passes through Notify and Send to the caller; c stands behind thrower and is
    // not reached.
    EXPECT_THROW(Send(7), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "thrower:7"}));
}

TEST_F(DataNotificationManagerTest, ADestroyedObserverIsUnregisteredAndNeverCalled) {
    auto gone = std::make_unique<Recorder>("gone", log);
    hub().AddObserver(7, gone.get());
    hub().AddObserver(8, gone.get());
    // No RemoveObserver is called: destruction alone has to clear the observer from both codes.
    gone.reset();
    EXPECT_FALSE(hub().HasObservers(7));
    EXPECT_FALSE(hub().HasObservers(8));

    // Destroyed by an earlier observer in the middle of a dispatch: skipped, not called
    // through a dangling pointer.
    Recorder killer("killer", log), survivor("survivor", log);
    auto victim = std::make_unique<Recorder>("victim", log);
    // Captures victim by reference, so killer destroys the very object that is next in the running
    // dispatch.
    killer.action = [&] { victim.reset(); };
    hub().AddObserver(7, &killer);
    hub().AddObserver(7, victim.get());
    hub().AddObserver(7, &survivor);
    Send(7);
    EXPECT_EQ(log, (std::vector<std::string>{"killer:7", "survivor:7"}));
    EXPECT_EQ(hub().ObserverCount(7), 2);
}

// One object observing two record types through two hubs.
struct TwoTypeObserver : IDataObserver<ItemAmountData>, IDataObserver<MoneyData> {
    // The overloads differ only in the record type, and each overrides the method of one base, so
    // the prefix tells which hub called.
    void OnMessageReceived(int code, std::shared_ptr<ItemAmountData>) override { calls.push_back("item:" + std::to_string(code)); }
    void OnMessageReceived(int code, std::shared_ptr<MoneyData>) override { calls.push_back("money:" + std::to_string(code)); }
    std::vector<std::string> calls;
};

TEST_F(DataNotificationManagerTest, HubsOfDifferentTypesAreSeparate) {
    using MoneyHub = DataNotificationManager<MoneyData>;
    // The fixture resets only Hub, so this test resets the second hub itself, at the start and at
    // the end.
    MoneyHub::ResetForTests();
    {
        TwoTypeObserver both;
        hub().AddObserver(3, &both);
        MoneyHub::GetInstance()->AddObserver(3, &both);
        EXPECT_NE(static_cast<void*>(Hub::GetInstance()), static_cast<void*>(MoneyHub::GetInstance()));

        hub().Notify(3, std::make_shared<ItemAmountData>());
        MoneyHub::GetInstance()->Notify(3, std::make_shared<MoneyData>());
        // Nobody observes code 4, so this send must leave no entry.
        MoneyHub::GetInstance()->Notify(4, std::make_shared<MoneyData>());
        EXPECT_EQ(both.calls, (std::vector<std::string>{"item:3", "money:3"}));
    }
    // both has gone out of scope, which must have unregistered it from the two hubs.
    EXPECT_FALSE(hub().HasObservers(3));
    EXPECT_FALSE(MoneyHub::GetInstance()->HasObservers(3));
    MoneyHub::ResetForTests();
}

TEST_F(DataNotificationManagerTest, GetInstanceFromManyThreadsGivesOneHub) {
    // No GetInstance call comes between this reset and the threads, so the first request for the
    // hub is made concurrently.
    Hub::ResetForTests();
    // Sized before the threads start: each one writes its own element and nothing reallocates, so
    // no lock is needed. Joining makes the writes visible to the checks.
    std::vector<Hub*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // i is captured by value, because the loop goes on changing it while the threads run.
        threads.emplace_back([&seen, i] { seen[i] = Hub::GetInstance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (Hub* h : seen) {
        EXPECT_EQ(h, seen[0]);
        // Needed beside the comparison, since eight null pointers would also be equal.
        EXPECT_NE(h, nullptr);
    }
}

}  // namespace
