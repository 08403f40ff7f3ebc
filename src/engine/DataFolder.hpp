#pragma once
// The persistent data folder of the client (per-device files, caches, the settings store).
// A setting: `--data DIR` or the build setting "dataFolder"; by default the user's XDG data
// folder ($XDG_DATA_HOME, else ~/.local/share) followed by "/zelk". Created on first use.

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder, created when missing. Thread-safe.
    static std::filesystem::path Path();
    static void Set(const std::filesystem::path& path);
    static void SetForTests(const std::filesystem::path& path) { Set(path); }
    // Back to the default folder.
    static void Reset();
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
