#pragma once
// A clean client for the session, provider and purchase tests: a temporary data folder, the
// packaged resources, test build settings, local platform services with a fixed device id,
// fresh singletons, the meta-data holder and (on request) a connection to the loopback peer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildSettings.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/SocketManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "peer/LoopbackPeer.hpp"
#include "peer/PeerWriter.hpp"

namespace logintest {

// The device identifier every test signs in with.
inline constexpr const char* kDeviceId = "3f9c2a71e0b84d56";

inline nlohmann::json TestBuildSettings() {
    return {
        {"encryptedSettingsPassPhrase", "Test#PassPhrase-0123456789abcdef"},
        {"encryptedSettingsSaltHex", "00112233445566778899aabbcc"},
        {"googleClientId", "test-client.apps.example"},
        {"googleClientSecret", "test-secret-0123456789ab"},
        {"googleTokenHost", "http://127.0.0.1:1"},
        {"googleTokenInfoHost", "http://127.0.0.1:1"},
    };
}

class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zelk-login-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Engine::ResetForTests();
        engine::MainThread::ClearForTests();
        engine::DataFolder::SetForTests(folder_);
        engine::SettingsStore::ResetForTests();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        engine::BuildSettings::LoadJson(TestBuildSettings());
        engine::PlatformServices::Reset();
        engine::LocalDeviceInfo::Options device;
        device.deviceIdOverride = kDeviceId;
        engine::PlatformServices::SetDeviceInfo(std::make_unique<engine::LocalDeviceInfo>(device));
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        loader_ = &engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
    }

    void TearDown() override {
        if (socket_ != nullptr) {
            auto closing = socket_->Disconnect();
            Tick([&] { return closing.IsCompleted(); });
        }
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Engine::ResetForTests();
        engine::PlatformServices::Reset();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::Reset();
        std::filesystem::remove_all(folder_);
    }

    // Runs frames until `done` holds (generous limit; nothing asserts a timing).
    static bool Tick(const std::function<bool()>& done) { return engine::Engine::TickUntil(done, 20); }

    // A SocketManager component connected to the peer.
    bool ConnectPeer() {
        socket_ = &engine::GameObject::Create("Network").AddComponent<SocketManager>();
        socket_->customPort = peer_.Port();
        auto connecting = socket_->Connect(1, "127.0.0.1");
        return Tick([&] { return connecting.IsCompleted(); }) && connecting.IsCompletedSuccessfully() &&
               connecting.Result() && peer_.WaitForConnection();
    }

    // The requests of `code` the peer has received so far.
    std::vector<Zelk::Peer::RequestFrame> RequestsOf(int32_t code) const {
        std::vector<Zelk::Peer::RequestFrame> found;
        for (auto& frame : peer_.Requests()) {
            if (frame.code == code) found.push_back(frame);
        }
        return found;
    }

    // The frame the client sends for a text body: length (body + 4), code, the body.
    static std::vector<uint8_t> TextFrame(int32_t code, const std::string& body) {
        Zelk::Peer::PeerWriter writer;
        writer.Int32(static_cast<int32_t>(body.size()) + 4).Int32(code);
        writer.Raw(std::vector<uint8_t>(body.begin(), body.end()));
        return writer.Bytes();
    }

    std::filesystem::path folder_;
    Zelk::Common::Controller::ResourceLoader* loader_ = nullptr;
    mutable Zelk::Peer::LoopbackPeer peer_{0};
    SocketManager* socket_ = nullptr;
};

}  // namespace logintest
