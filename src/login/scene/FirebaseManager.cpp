/*
 * Turns callback-style platform services into awaitable steps and decides whether this build may
 * go on. Init has to finish before CheckVersion is called, because the version is read from the
 * configuration values that Init activates. A failed dependency check costs only the push
 * handlers, and a failed fetch is not reported to the caller, so the start-up goes on in both
 * cases. The one thing that holds it back is a readable version at or above the gate.
 */
#include "login/scene/FirebaseManager.hpp"

#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/platform/PlatformServices.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"

engine::Task<void> FirebaseManager::Init() {
    engine::CompletionSource<engine::DependencyStatus> checked;
    // The callback keeps its own copy of the completion source, and the coroutine resumes once
    // that copy is given the status.
    engine::PlatformServices::PushMessaging().CheckAndFixDependencies(
        [checked](engine::DependencyStatus status) mutable { checked.TrySetResult(status); });
    const engine::DependencyStatus status = co_await checked.GetTask();
    if (status == engine::DependencyStatus::Available) {
        auto& push = engine::PlatformServices::PushMessaging();
        // The token is used nowhere and never written out.
        push.SetTokenReceived([](const std::string&) { spdlog::info("Received Registration Token: "); });
        push.SetMessageReceived(
            [](const engine::PushMessage& message) { spdlog::info("Received a new message from: {}", message.from); });
    } else {
        spdlog::error("Could not resolve all Firebase dependencies: {}", engine::DependencyStatusName(status));
    }

    engine::CompletionSource<bool> fetched;
    engine::PlatformServices::RemoteConfig().Fetch(0, [fetched](bool ok) mutable { fetched.TrySetResult(ok); });
    // The fetch result is awaited but not examined: activation follows a failed fetch as well.
    co_await fetched.GetTask();
    // The gate reads the values only once they are active, so a first start never reads none.
    engine::CompletionSource<bool> activated;
    engine::PlatformServices::RemoteConfig().Activate([activated](bool changed) mutable { activated.TrySetResult(changed); });
    co_await activated.GetTask();
}

std::optional<int> FirebaseManager::ReadVersion() {
    const auto text = engine::PlatformServices::RemoteConfig().GetString(kVersionKey);
    if (!text) return std::nullopt;
    int value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    while (begin < end && *begin == ' ') ++begin;
    // std::from_chars accepts a minus sign but neither leading spaces nor a plus, so both are
    // skipped by hand.
    if (begin < end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin) return std::nullopt;
    // Only spaces may follow the digits: " +5 " reads as 5, while "5.1" stops at the point and
    // gives nothing. A number too large for int has already been refused through `ec`.
    for (const char* p = ptr; p < end; ++p) {
        if (*p != ' ') return std::nullopt;
    }
    return value;
}

std::string FirebaseManager::StorePageLink() {
    return "market://details?id=" + engine::PlatformServices::Settings().GetString("packageId");
}

engine::Task<void> FirebaseManager::CheckVersion() {
    const auto version = ReadVersion();
    if (!version) {
        spdlog::warn("The remote value {} is missing or not a number; the version gate lets the start go on", kVersionKey);
        co_return;
    }
    // With the gate at 5, version 4 goes on and version 5 gets the dialog.
    if (*version < kUpdateVersion) co_return;

    auto data = std::make_shared<Zelk::ModalUIData>();
    data->isOnlyConfirm = true;
    data->isHeaderActive = false;
    data->isBGOnClickCallbackConfirm = true;
    data->contentsFieldData = Zelk::LocalizationData("Message/title_update_alarm", {});
    data->confirmData = Zelk::LocalizationData("UI/common_confirm", {});
    // Nothing is captured, so the callback does not depend on this component still existing.
    data->confirmCallback = [](Zelk::ConfirmSource done) {
        engine::PlatformServices::LinkOpener().OpenUrl(StorePageLink());
        done.TrySetResult(true);
    };
    co_await Zelk::Common::Extension::UIExtension::Open(data);
    // The player must install the update: the road stays here for the scene's life.
    co_await gate_.GetTask();
}
