/*
 * Drives remote config, push messaging and reachability through their local classes and compares
 * what they report. Remote config passes values through two steps, Fetch and then Activate, and
 * GetString gives nothing until the second is done. Results come back through callbacks that write
 * to captured locals. The tests read those locals straight after the call, so they depend on the
 * callbacks running before the call returns.
 */
#include "engine/platform/PushMessaging.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/platform/RemoteConfig.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RemoteConfig, FetchedValuesAreReadOnlyAfterActivation) {
    // The count is a JSON number here and reads back below as the string "3".
    LocalRemoteConfig config(nlohmann::json{{"common_struct_version", "5"}, {"count", 3}});
    EXPECT_EQ(config.GetString("common_struct_version"), std::nullopt) << "nothing active before a fetch";

    bool fetched = false;
    config.Fetch(0, [&](bool ok) { fetched = ok; });
    EXPECT_TRUE(fetched);
    EXPECT_EQ(config.LastCacheAge(), 0);
    EXPECT_EQ(config.GetString("common_struct_version"), std::nullopt) << "fetched but not active";

    bool changed = false;
    config.Activate([&](bool c) { changed = c; });
    EXPECT_TRUE(changed);
    EXPECT_EQ(config.GetString("common_struct_version"), "5");
    EXPECT_EQ(config.GetString("count"), "3");
    EXPECT_EQ(config.GetString("missing"), std::nullopt);

    // `changed` is still true from the first activation, so a false below can come only from this
    // second callback.
    config.Activate([&](bool c) { changed = c; });
    EXPECT_FALSE(changed) << "activating the same values again changes nothing";
}

TEST(RemoteConfig, ActivationWithoutFetchActivatesNothing) {
    LocalRemoteConfig config(nlohmann::json{{"k", "v"}});
    // Starts as true so that the false below proves the callback ran.
    bool changed = true;
    config.Activate([&](bool c) { changed = c; });
    EXPECT_FALSE(changed);
    EXPECT_EQ(config.GetString("k"), std::nullopt);
}

TEST(PushMessaging, DependencyStatusAndCallbacks) {
    struct Case {
        std::string configured;
        DependencyStatus expected;
    };
    // An empty setting parses as Available, while a name the parser does not know becomes
    // UnavailableOther.
    for (const auto& c : std::vector<Case>{{"", DependencyStatus::Available},
                                           {"Available", DependencyStatus::Available},
                                           {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                                           {"nonsense", DependencyStatus::UnavailableOther}}) {
        LocalPushMessaging push(ParseDependencyStatus(c.configured));
        // No row expects this value, so a callback that never ran fails the comparison.
        DependencyStatus got = DependencyStatus::UnavailableInvalid;
        push.CheckAndFixDependencies([&](DependencyStatus s) { got = s; });
        EXPECT_EQ(got, c.expected) << c.configured;
    }
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");

    LocalPushMessaging push;
    std::string token;
    std::string from;
    push.SetTokenReceived([&](const std::string& t) { token = t; });
    push.SetMessageReceived([&](const PushMessage& m) { from = m.from; });
    push.DeliverForTests({"sender-1", "{}"});
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(from, "sender-1");
}

TEST(Reachability, ConfiguredModes) {
    EXPECT_EQ(LocalReachability("none").Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(LocalReachability("carrier").Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(LocalReachability("lan").Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The result of "auto" depends on the machine running the test, so it is compared with a fresh
    // probe instead of a fixed mode.
    EXPECT_EQ(LocalReachability("auto").Current(), LocalReachability::ProbeInterfaces());
}

}  // namespace
}  // namespace engine
