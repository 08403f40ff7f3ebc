#pragma once
// File and folder operations over an optional base folder, the application's data path.
//
//   auto& files = FileReadWriteManager::Instance();
//   files.WriteFile("Saves", "slot1.json", text, true);      // <data path>/Saves/slot1.json
//   std::optional<std::string> back = files.ReadFile("Saves", "slot1.json", true);
//
// A full path is the base and "/" (with `projectBasePath`), then `path`, then "/" unless
// `path` already ends with one, then `name` when it is not blank. Paths are confined: a
// name never leaves its path's folder, and with `projectBasePath` nothing leaves the base
// (an absolute path or a ".." that climbs out raises std::invalid_argument). Input/output
// errors pass to the caller as std::filesystem errors. Serves one caller at a time.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/SingletonNonmono.hpp"

namespace Zelk::Common::Manager {

class FileReadWriteManager : public Zelk::Assets::Scripts::Common::Util::SingletonNonmono<FileReadWriteManager> {
public:
    // The whole text of the file, or nothing when it does not exist.
    std::optional<std::string> ReadFile(std::string_view path, std::string_view name, bool projectBasePath) const;
    // Replaces the file with `fwData` (atomically) and returns true.
    bool WriteFile(std::string_view path, std::string_view name, std::string_view fwData, bool projectBasePath) const;
    bool IsExistFile(std::string_view path, std::string_view name, bool projectBasePath) const;
    // `fullPath` used as it is (with `projectBasePath` it must lie inside the base).
    bool IsExistFile(std::string_view fullPath, bool projectBasePath) const;
    void DeleteFile(std::string_view path, std::string_view name, bool projectBasePath) const;
    // False when the source does not exist; otherwise copies, replacing the target.
    bool CopyFile(std::string_view path, std::string_view name, std::string_view copyPath, std::string_view copyName,
                  bool projectBasePath) const;
    bool CopyFile(std::string_view fullPath, std::string_view copyFullPath, bool projectBasePath) const;
    // Creates the folder and any missing parents unless it exists.
    void CreateDirectory(std::string_view path, bool projectBasePath) const;
    bool IsExistDirectory(std::string_view path, bool projectBasePath) const;
    // Deletes the folder with everything in it, when it exists.
    void DeleteDirectory(std::string_view path, bool projectBasePath) const;

    // The full path of the operations above (after the confinement checks).
    std::string GetFullPath(std::string_view path, std::string_view name, bool projectBasePath) const;

private:
    std::string CheckedFullPath(std::string_view fullPath, bool projectBasePath) const;
};

}  // namespace Zelk::Common::Manager
