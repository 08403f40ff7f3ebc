// The client executable.
//
//   zelk_client [--settings FILE] [--resources DIR] [--data DIR] [--frames N] [--headless | --window]
//               [platform options: --device-id ID, --remote-config KEY=VALUE, --facebook-token T, ...]
//
// Reads the build settings, points the engine at the resource root and the data folder, loads
// the splash scene and runs the frame loop (headless: no window, no sound) until it is asked to
// quit, or for N frames. --window opens a window (headless, with a warning, when no display is
// available); the platform options set the local platform services (see PlatformSettings).

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BuildSettings.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnSignal(int) { quitSignal = 1; }

struct Options {
    std::string settings;
    std::string resources;
    std::string data;
    long frames = -1;
    bool headless = true;
    std::vector<std::string> platform;
};

int Usage(std::string_view problem) {
    std::cerr << "zelk_client: " << problem << "\n"
              << "usage: zelk_client [--settings FILE] [--resources DIR] [--data DIR] [--frames N] [--headless | --window]"
                 " [platform options]\n";
    return 2;
}

bool ParseFrames(const std::string& text, long& frames) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0' || value < 0) return false;
    frames = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string frames;
        if (arg == "--settings") {
            if (!value(options.settings)) return Usage("--settings needs a file");
        } else if (arg == "--resources") {
            if (!value(options.resources)) return Usage("--resources needs a folder");
        } else if (arg == "--data") {
            if (!value(options.data)) return Usage("--data needs a folder");
        } else if (arg == "--frames") {
            if (!value(frames) || !ParseFrames(frames, options.frames)) return Usage("--frames needs a count");
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.headless = false;
        } else if (int arity = engine::PlatformSettings::OptionArity(arg); arity >= 0) {
            options.platform.emplace_back(arg);
            if (arity == 1) {
                if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
                options.platform.emplace_back(argv[++i]);
            }
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }

    engine::InitLogging();
    engine::MainThread::BindToCurrentThread();
    if (!options.settings.empty() && !engine::BuildSettings::LoadFile(options.settings)) return 1;
    if (!options.resources.empty()) engine::Resources::SetRoot(options.resources);
    if (!options.data.empty()) {
        engine::DataFolder::Set(options.data);
    } else if (auto folder = engine::BuildSettings::GetString("dataFolder"); !folder.empty()) {
        engine::DataFolder::Set(folder);
    }

    engine::PlatformServices::ConfigureFromBuildSettings(options.platform, !options.headless);
    engine::BackendOptions backendOptions;
    backendOptions.window = !options.headless;
    backendOptions.resourceRoot = engine::Resources::Root().string();
    auto backend = engine::CreateBackend(backendOptions);
    engine::BackendHost backendHost(*backend);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto watchSignals = engine::Engine::OnBeginFrame().Add([] {
        if (quitSignal != 0) engine::Engine::Quit();
    });

    if (!engine::SceneManager::IsRegistered("SplashScene")) {
        engine::SceneManager::Register("SplashScene", [] { engine::GameObject::Create("SplashScene"); });
    }
    engine::SceneManager::LoadScene("SplashScene");
    long ran = engine::Engine::Run(options.frames);
    spdlog::info("Client stopped after {} frames", ran);
    return 0;
}
