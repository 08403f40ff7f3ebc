/*
 * Declares the developer options on the command line parser and checks them once parsing has
 * filled the struct. The check reads the build setting, so the settings must be loaded before it
 * runs.
 */
#include "tools/DeveloperOptions.hpp"

#include <ostream>

#include <CLI/CLI.hpp>

#include "tools/DeveloperTools.hpp"

namespace Zelk::Tools {

namespace {

constexpr int kBadUsage = 2;

// The option's name when it was given, else empty.
std::string FirstGiven(const DeveloperOptions& options) {
    // The order of these tests decides which option an error names: with both a scene and server
    // select given, the message names --dev-scene.
    if (options.overlay) return "--dev-overlay";
    if (!options.scene.empty()) return "--dev-scene";
    if (options.serverSelect) return "--dev-server-select";
    return {};
}

}  // namespace

// The parser keeps references to the fields of options and writes them while parsing, so the
// struct must outlive the parse.
void AddDeveloperOptions(CLI::App& app, DeveloperOptions& options) {
    const std::string group = "Developer (need the build setting developerTools)";
    app.add_flag("--dev-overlay", options.overlay, "show the frame-rate and memory overlay and take screenshots with Space")
        ->group(group);
    app.add_option("--dev-scene", options.scene, "start in a developer test bench")->type_name("NAME")->group(group);
    app.add_flag("--dev-server-select", options.serverSelect, "pick the game server and language as the login scene starts")
        ->group(group);
}

int CheckDeveloperOptions(const DeveloperOptions& options, std::ostream& err) {
    // An ordinary start leaves here without reading the build setting. An empty scene name counts
    // as not given.
    if (!options.Any()) return 0;
    const std::string option = FirstGiven(options);
    if (!DeveloperToolsEnabled()) {
        err << "zelk: " << option << " needs the build setting " << kDeveloperToolsSetting << "\n";
        return kBadUsage;
    }
    // The developer screens are not part of this build yet.
    err << "zelk: " << option << " is not available in this build\n";
    return kBadUsage;
}

}  // namespace Zelk::Tools
