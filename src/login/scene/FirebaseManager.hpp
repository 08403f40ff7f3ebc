#pragma once
// Starts the push-messaging and remote-configuration services and holds the version gate of the
// start-up road. A component on the login scene's controller object.
//
//   co_await firebase->Init();          // services started, fetched values active
//   co_await firebase->CheckVersion();  // completes below the gate; never at or above it
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Task.hpp"

class FirebaseManager : public engine::Component {
public:
    // The remote value and the version from which the build must be updated.
    static constexpr const char* kVersionKey = "common_struct_version";
    static constexpr int kUpdateVersion = 5;

    // The push library's dependency check (and, when it reports them available, the two push
    // handlers), then the remote configuration fetched anew and activated.
    engine::Task<void> Init();
    // Below the gate (a missing or unreadable value counts as below): completes. At or above
    // it: shows the update dialog, whose confirm opens the store page, and never completes.
    engine::Task<void> CheckVersion();

    // The remote value as a version, or nothing when it is missing or not a whole number.
    static std::optional<int> ReadVersion();
    // The store page of this application ("market://details?id=" and the package identifier).
    static std::string StorePageLink();

private:
    engine::CompletionSource<bool> gate_;
};
