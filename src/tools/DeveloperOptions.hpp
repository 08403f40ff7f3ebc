#pragma once
// The client's developer options (--dev-overlay, --dev-scene NAME, --dev-server-select),
// reachable only with the build setting "developerTools" on.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Zelk::Tools {

struct DeveloperOptions {
    bool overlay = false;
    std::string scene;
    bool serverSelect = false;

    bool Any() const { return overlay || !scene.empty() || serverSelect; }
};

void AddDeveloperOptions(CLI::App& app, DeveloperOptions& options);

// 0 when the options given can be used (the build settings must be loaded); otherwise a line
// on `err` and the bad-usage status 2.
int CheckDeveloperOptions(const DeveloperOptions& options, std::ostream& err);

}  // namespace Zelk::Tools
