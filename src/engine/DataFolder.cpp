/*
 * Remembers one process-wide folder under a mutex. It is either set explicitly or resolved from
 * the environment at the first Path call, then kept until Set or Reset.
 */
#include "engine/DataFolder.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/Log.hpp"

namespace engine {

namespace {

struct Folder {
    std::mutex mutex;
    std::optional<std::filesystem::path> chosen;
};

Folder& TheFolder() {
    static Folder* folder = new Folder;
    return *folder;
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the choice falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "zelk";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "zelk";
    return std::filesystem::temp_directory_path() / "zelk";
}

std::filesystem::path DataFolder::Path() {
    auto& f = TheFolder();
    std::lock_guard lock(f.mutex);
    if (!f.chosen) f.chosen = DefaultPath();
    std::error_code ec;
    // Done on every call, so a folder deleted meanwhile is created again. A failure is only
    // logged, so a returned path does not prove that the folder exists.
    std::filesystem::create_directories(*f.chosen, ec);
    if (ec) spdlog::error("Cannot create the data folder {}: {}", f.chosen->string(), ec.message());
    return *f.chosen;
}

void DataFolder::Set(const std::filesystem::path& path) {
    auto& f = TheFolder();
    std::lock_guard lock(f.mutex);
    f.chosen = path;
}

void DataFolder::Reset() {
    auto& f = TheFolder();
    std::lock_guard lock(f.mutex);
    f.chosen.reset();
}

}  // namespace engine
