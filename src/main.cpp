// The client executable, zelk. `zelk --help` lists every option.
//
// Reads the build settings, points the engine at the resource root and the data folder, lays the
// command line over the settings (channel-list address, server port, platform services), loads
// the splash scene and runs the frame loop until it is asked to quit, the frame count or the time
// given runs out, or a script ends. A window opens when a display is there (unless --headless);
// headless there is no window and no sound.
//
// Exit status: 0 when the client ends normally (quit, --frames, --quit-after, a script's quit);
// 1 when the build settings cannot be read; 2 for a bad option or value or a script line that
// cannot be read; 3 when a script's wait runs out.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/BuildSettings.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/script/ScriptRunner.hpp"
#include "foundation/Const.hpp"
#include "login/StartupScenes.hpp"
#include "play/PlaySceneSetup.hpp"
#include "screens/PlayScreensSetup.hpp"
#include "tools/DeveloperOptions.hpp"

#ifndef ZELK_DEFAULT_SETTINGS
// The build may define this path itself, and the fallback applies only when it does not. Being
// relative, it is looked up from the directory the client is started in.
#define ZELK_DEFAULT_SETTINGS "config/development.json"
#endif
#ifndef ZELK_DEFAULT_RESOURCES
#define ZELK_DEFAULT_RESOURCES "resources"
#endif

namespace {

// A volatile sig_atomic_t is a type the language lets a signal handler write. The handler does
// nothing else, and the frame loop picks the value up at the start of its next frame.
volatile std::sig_atomic_t quitSignal = 0;

void OnSignal(int) { quitSignal = 1; }

constexpr int kBadUsage = 2;

// Values as parsed, with defaults that mark an option as not given: port 0, frames -1, quitAfter
// -1 and empty strings. The validators in Describe refuse those numbers on the command line, so
// the later tests can tell unset from set.
struct Options {
    std::string settings = ZELK_DEFAULT_SETTINGS;
    std::string data;
    std::string resources = ZELK_DEFAULT_RESOURCES;
    std::string channelList;
    int port = 0;
    std::string deviceId;
    std::vector<std::string> remoteConfig;
    bool headless = false;
    bool window = false;
    long frames = -1;
    double quitAfter = -1;
    std::string script;
    std::vector<std::string> platform;  // the platform-service options, as given
};

// The options of the local platform services that stand in for a phone's (sign-in SDKs, push,
// store, reachability); they go to PlatformSettings as given.
struct PlatformOption {
    const char* name;
    const char* value;  // null for a flag
    const char* help;
};

// A row with a null value becomes a flag and any other row an option taking one argument, so a new
// platform option needs only a row here, as long as PlatformSettings knows its name.
constexpr PlatformOption kPlatformOptions[] = {
    {"--app-version", "TEXT", "the application version the client reports"},
    {"--package-id", "TEXT", "the application's package identifier (the store page link)"},
    {"--reachability", "TEXT", "network reachability: auto, none, wifi or carrier"},
    {"--push-status", "TEXT", "the push library's dependency status (Available, or a failure)"},
    {"--facebook-token", "TEXT", "the token the Facebook sign-in gives"},
    {"--facebook-cancel", nullptr, "the Facebook sign-in is cancelled"},
    {"--google-auth-code", "TEXT", "the authorization code the Google sign-in gives"},
    {"--google-cancel", nullptr, "the Google sign-in is cancelled"},
    {"--google-error", "TEXT", "the Google sign-in fails with this error"},
    {"--apple-user-id", "TEXT", "the user the Apple sign-in gives"},
    {"--apple-identity-token", "TEXT", "the identity token the Apple sign-in gives"},
    {"--apple-authorization-code", "TEXT", "the authorization code the Apple sign-in gives"},
    {"--apple-cancel", nullptr, "the Apple sign-in is cancelled"},
    {"--store-fail-init", nullptr, "the purchase store fails to start"},
};

// The callbacks hold a reference to `options`, which therefore has to outlive the parse, but copy
// `name`, because that string ends with its loop turn.
void AddPlatformOptions(CLI::App& app, Options& options) {
    for (const auto& o : kPlatformOptions) {
        const std::string name = o.name;
        if (o.value == nullptr) {
            app.add_flag_callback(name, [&options, name] { options.platform.push_back(name); }, o.help)
                ->group("Platform services");
        } else {
            // Name and value go in as two neighbouring elements, so `--reachability wifi` appends
            // "--reachability" and then "wifi", in command-line order.
            app.add_option_function<std::string>(
                   name, [&options, name](const std::string& value) { options.platform.insert(options.platform.end(), {name, value}); },
                   o.help)
                ->type_name(o.value)
                ->group("Platform services");
        }
    }
}

// A number of the option's type from `least` to `most`, else the problem in a few words.
template <class T>
CLI::Validator Between(T least, T most, const char* what) {
    return CLI::Validator(
        [least, most, what](std::string& text) {
            T value{};
            // The bounds are written as negated comparisons so that a floating-point NaN, for
            // which every comparison is false, is refused too. For the port, 65535 passes, while
            // 65536 and "abc" both give "must be a port from 1 to 65535".
            if (!CLI::detail::lexical_cast(text, value) || !(value >= least) || !(value <= most)) {
                return std::string("must be ") + what;
            }
            return std::string();
        },
        "", "");
}

void Describe(CLI::App& app, Options& options) {
    app.description(
        "The Zelk game client: the splash scene, the start-up road (channel list, connection, game data,\n"
        "sign-in) and the play scene, against the game server named by the build settings.");
    // The check runs on a path given on the command line, not on the default. A mistyped
    // --settings is thus a usage error with status 2, while a default file that cannot be loaded
    // is found later by LoadFile and gives status 1.
    app.add_option("--settings", options.settings, "the build settings (JSON)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->capture_default_str();
    // Unlike --resources, this has no existence check, so a folder that is not there yet gets
    // through the parser.
    app.add_option("--data", options.data, "the persistent data folder (default: the settings' dataFolder, else $XDG_DATA_HOME/zelk)")
        ->type_name("DIR");
    app.add_option("--resources", options.resources, "the resource root")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--channel-list", options.channelList, "the channel-list address, in place of the settings' web host")
        ->type_name("URL");
    app.add_option("--port", options.port, "the game server's port (default 1993)")
        ->type_name("N")
        ->check(Between(1, 65535, "a port from 1 to 65535"));
    app.add_option("--device-id", options.deviceId, "the device identifier (the guest account is derived from it)")
        ->type_name("TEXT");
    // Each --remote-config takes exactly one value. Without allow_extra_args(false) the vector
    // option would also swallow the plain arguments that follow it.
    app.add_option("--remote-config", options.remoteConfig, "a remote-configuration value (repeatable)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(
            [](const std::string& value) {
                const auto eq = value.find('=');
                // The key must not be empty but the value may be: "a=1" and "a=" pass, "=1" has
                // its sign at position 0 and fails, and "a" has none and fails.
                return eq == std::string::npos || eq == 0 ? std::string("must be KEY=VALUE") : std::string();
            },
            "KEY=VALUE");
    auto* headless = app.add_flag("--headless", options.headless, "no window and no sound");
    auto* window = app.add_flag("--window", options.window, "a window (the default when a display is available)");
    // Giving both flags is a parse error, so main never has to choose between them.
    headless->excludes(window);
    // The bound is written 0L because Between deduces one type from both limits, and the other
    // limit is a long. Zero frames is allowed; the default -1 cannot be typed in.
    app.add_option("--frames", options.frames, "stop after N frames")->type_name("N")->check(Between(0L, std::numeric_limits<long>::max(), "a whole number, 0 or more"));
    app.add_option("--quit-after", options.quitAfter, "stop after SECONDS of running (exit status 0)")
        ->type_name("SECONDS")
        ->check(Between(1e-9, 1e9, "a number of seconds above 0"));
    app.add_option("--script", options.script,
                   "scripted input, one command a line: wait, wait-for, wait-term, click, click-all, type, stick,\n"
                   "screenshot, quit (status 3 when a wait runs out)")
        ->type_name("FILE");
    AddPlatformOptions(app, options);
    app.footer(
        "Exit status: 0 normal end; 1 unreadable build settings; 2 bad option or script line;\n"
        "3 a script's wait ran out.");
}

// The command line laid over the build settings.
void ApplyToBuildSettings(const Options& options) {
    // Works on a copy of the loaded settings and loads the result back, so it has to run after
    // LoadFile. Only keys whose option was given are replaced; port 0 means the option was absent,
    // since the parser accepts nothing below 1.
    nlohmann::json settings = engine::BuildSettings::Json();
    if (!options.channelList.empty()) settings[std::string(Quorlo::Common::Const::ChannelListUrlSetting)] = options.channelList;
    if (options.port > 0) settings["customPort"] = options.port;
    engine::BuildSettings::LoadJson(std::move(settings));
}

// Rebuilds a flat argument list: the platform options first, then the device identifier, then one
// pair for each remote value. With `--device-id d1 --remote-config a=1` it ends in "--device-id",
// "d1", "--remote-config", "a=1".
std::vector<std::string> PlatformArguments(const Options& options) {
    std::vector<std::string> args = options.platform;
    if (!options.deviceId.empty()) args.insert(args.end(), {"--device-id", options.deviceId});
    for (const auto& value : options.remoteConfig) args.insert(args.end(), {"--remote-config", value});
    return args;
}

}  // namespace

// The set-up order matters: options and script are read before the engine is touched, settings
// before whatever reads them, and the backend before the scenes. Locals are destroyed in reverse,
// so the objects that refer to the backend go before it does.
int main(int argc, char** argv) {
    Options options;
    CLI::App app{"", "zelk"};
    Describe(app, options);
    Zelk::Tools::DeveloperOptions developer;
    Zelk::Tools::AddDeveloperOptions(app, developer);
    try {
        // CallForHelp derives from ParseError in CLI11, so its handler has to come first;
        // otherwise --help would print an error and return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "zelk: " << e.what() << " (see zelk --help)\n";
        return kBadUsage;
    }

    std::optional<std::vector<engine::script::Command>> script;
    if (!options.script.empty()) {
        try {
            // Loaded this early so that a bad script line ends the client with status 2 before any
            // window or backend exists.
            script = engine::script::LoadScript(options.script);
        } catch (const engine::script::ScriptError& e) {
            std::cerr << "zelk: " << e.what() << "\n";
            return kBadUsage;
        }
    }

    engine::InitLogging();
    engine::MainThread::BindToCurrentThread();
    if (!engine::BuildSettings::LoadFile(options.settings)) return 1;
    ApplyToBuildSettings(options);
    // Runs once the command line is laid over the settings. Any status other than zero becomes the
    // exit status.
    if (const int status = Zelk::Tools::CheckDeveloperOptions(developer, std::cerr)) return status;
    engine::Resources::SetRoot(options.resources);
    // The option wins over the settings' dataFolder; when both are empty nothing is set here and
    // the folder keeps its default.
    if (!options.data.empty()) {
        engine::DataFolder::Set(options.data);
    } else if (auto folder = engine::BuildSettings::GetString("dataFolder"); !folder.empty()) {
        engine::DataFolder::Set(folder);
    }

    // --headless decides first, then --window, which asks for a window without looking for a
    // display. The display is probed only when neither flag is given.
    const bool window = !options.headless && (options.window || engine::DisplayAvailable());
    engine::PlatformServices::ConfigureFromBuildSettings(PlatformArguments(options), window);
    engine::BackendOptions backendOptions;
    backendOptions.window = window;
    backendOptions.resourceRoot = engine::Resources::Root().string();
    auto backend = engine::CreateBackend(backendOptions);
    engine::BackendHost backendHost(*backend);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Runs at the start of each frame, so a signal or the time limit takes effect between frames.
    // With --quit-after 2.5, a frame beginning at 2.49 s still runs normally and one beginning at
    // 2.51 s asks to quit. The default -1 turns the time test off.
    auto watchSignals = engine::Engine::OnBeginFrame().Add([&] {
        if (quitSignal != 0) engine::Engine::Quit();
        if (options.quitAfter > 0 && engine::Time::UnscaledSeconds() >= options.quitAfter) engine::Engine::Quit();
    });

    std::unique_ptr<engine::script::ScriptRunner> runner;
    engine::Subscription runScript;
    if (script) {
        engine::script::ScriptRunner::Options runnerOptions;
        runnerOptions.screenshot = [&backend](const std::string& file) { return backend->SaveScreenshot(file); };
        runner = std::make_unique<engine::script::ScriptRunner>(std::move(*script), std::move(runnerOptions));
        // The script advances by one Step at the start of each frame. The callback refers to
        // `runner`, which is declared before the subscription and so outlives it.
        runScript = engine::Engine::OnBeginFrame().Add([&runner] { runner->Step(); });
    }

    // Both registrations come before LoadScene, which asks for the first scene by its registered
    // constant.
    Zelk::Scene::RegisterStartupScenes();
    Zelk::Screens::RegisterPlayScene();
    engine::SceneManager::LoadScene(Zelk::Scene::kFirstScene);
    const long ran = engine::Engine::Run(options.frames);
    spdlog::info("Client stopped after {} frames", ran);
    // The script is detached before its result is read, so no further step can change the status.
    runScript.Dispose();
    // A status set by the script replaces the normal 0, for example 3 when a wait ran out; a
    // script that set none leaves the exit status at 0.
    if (runner && runner->ExitStatus()) return *runner->ExitStatus();
    return 0;
}
