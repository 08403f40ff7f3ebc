/*
 * Turns folder and name pairs, or ready-made full paths, into checked paths and runs file
 * operations on them. Pairs go through GetFullPath and full paths through CheckedFullPath; both
 * throw before the disk is touched when a path breaks the confinement rules. The checks work on
 * the path text alone, so they also serve targets that do not exist yet. Writes and copies end in
 * engine::WriteFileAtomic, and the class holds no state of its own.
 */
#include "foundation/manager/FileReadWriteManager.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Files.hpp"
#include "foundation/util/StaticFuncPath.hpp"

namespace Zelk::Common::Manager {

namespace fs = std::filesystem;

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Whether `inner`, relative, stays inside its starting folder.
bool StaysInside(const fs::path& inner) {
    // An absolute path would replace the starting folder instead of extending it.
    if (inner.has_root_path()) {
        return false;
    }
    // Normalising first lets harmless dots pass: "a/../b" becomes "b", while "a/../../b" becomes
    // "../b" and is refused.
    const fs::path normal = inner.lexically_normal();
    return normal.empty() || *normal.begin() != "..";
}

std::string Base() {
    return Zelk::Common::Util::StaticFuncPath::ApplicationDataPath();
}

}  // namespace

// With projectBasePath, path "Saves" and name "a.json" give the base plus "/Saves/a.json". The
// folder is checked only with projectBasePath, but a name that is not blank is checked in both
// modes.
std::string FileReadWriteManager::GetFullPath(std::string_view path, std::string_view name, bool projectBasePath) const {
    if (projectBasePath && !StaysInside(fs::path(path))) {
        throw std::invalid_argument("the path leaves the data folder: " + std::string(path));
    }
    std::string full;
    if (projectBasePath) {
        full = Base() + "/";
    }
    full += path;
    if (!IsBlank(name)) {
        // Refused even with projectBasePath, and needed before path.back(), which is undefined on
        // empty text.
        if (path.empty()) {
            throw std::invalid_argument("a file name needs a folder path");
        }
        if (!StaysInside(fs::path(name))) {
            throw std::invalid_argument("the file name leaves its folder: " + std::string(name));
        }
        if (path.back() != '/') {
            full += '/';
        }
        full += name;
    }
    return full;
}

std::string FileReadWriteManager::CheckedFullPath(std::string_view fullPath, bool projectBasePath) const {
    if (projectBasePath) {
        // Both sides are normalised so that equal folders compare equal. With base "/data",
        // "/data/x/../b" gives "b" and passes; "/other/b" gives "../other/b" and fails. An empty
        // result means that no relative path exists, for instance between a relative and an
        // absolute path.
        const fs::path relative = fs::path(fullPath).lexically_normal().lexically_relative(fs::path(Base()).lexically_normal());
        if (relative.empty() || !StaysInside(relative)) {
            throw std::invalid_argument("the path is outside the data folder: " + std::string(fullPath));
        }
    }
    // The caller's spelling is returned, not the normalised form used for the check.
    return std::string(fullPath);
}

std::optional<std::string> FileReadWriteManager::ReadFile(std::string_view path, std::string_view name,
                                                          bool projectBasePath) const {
    const std::string full = GetFullPath(path, name, projectBasePath);
    // A folder or other non-regular file counts as absent too, so nullopt does not prove that the
    // path is free.
    if (!fs::is_regular_file(full)) {
        return std::nullopt;
    }
    // Binary mode keeps line endings and byte counts exactly as stored.
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        throw fs::filesystem_error("cannot open", fs::path(full), std::make_error_code(std::errc::io_error));
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool FileReadWriteManager::WriteFile(std::string_view path, std::string_view name, std::string_view fwData,
                                     bool projectBasePath) const {
    engine::WriteFileAtomic(GetFullPath(path, name, projectBasePath), std::string(fwData));
    // True is the only value returned; a failure can leave this method only as an exception.
    return true;
}

bool FileReadWriteManager::IsExistFile(std::string_view path, std::string_view name, bool projectBasePath) const {
    return fs::is_regular_file(GetFullPath(path, name, projectBasePath));
}

bool FileReadWriteManager::IsExistFile(std::string_view fullPath, bool projectBasePath) const {
    return fs::is_regular_file(CheckedFullPath(fullPath, projectBasePath));
}

void FileReadWriteManager::DeleteFile(std::string_view path, std::string_view name, bool projectBasePath) const {
    const std::string full = GetFullPath(path, name, projectBasePath);
    if (fs::is_regular_file(full)) {
        fs::remove(full);
    }
}

bool FileReadWriteManager::CopyFile(std::string_view path, std::string_view name, std::string_view copyPath,
                                    std::string_view copyName, bool projectBasePath) const {
    // GetFullPath has already applied the confinement rules, so false makes the other overload
    // take both paths as they are.
    return CopyFile(GetFullPath(path, name, projectBasePath), GetFullPath(copyPath, copyName, projectBasePath), false);
}

bool FileReadWriteManager::CopyFile(std::string_view fullPath, std::string_view copyFullPath, bool projectBasePath) const {
    const std::string from = CheckedFullPath(fullPath, projectBasePath);
    // Checked before the source is looked at, so a target outside the base throws even when there
    // is nothing to copy.
    const std::string to = CheckedFullPath(copyFullPath, projectBasePath);
    if (!fs::is_regular_file(from)) {
        return false;
    }
    // Written beside the target and renamed over it, so a cut-short copy keeps the old target.
    const std::optional<std::string> bytes = engine::ReadFile(from);
    if (!bytes) {
        throw fs::filesystem_error("cannot read", fs::path(from), std::make_error_code(std::errc::io_error));
    }
    engine::WriteFileAtomic(to, *bytes);
    return true;
}

void FileReadWriteManager::CreateDirectory(std::string_view path, bool projectBasePath) const {
    // The blank name makes GetFullPath return the folder alone, as in the other folder operations.
    const std::string full = GetFullPath(path, "", projectBasePath);
    if (!fs::is_directory(full)) {
        fs::create_directories(full);
    }
}

bool FileReadWriteManager::IsExistDirectory(std::string_view path, bool projectBasePath) const {
    return fs::is_directory(GetFullPath(path, "", projectBasePath));
}

void FileReadWriteManager::DeleteDirectory(std::string_view path, bool projectBasePath) const {
    const std::string full = GetFullPath(path, "", projectBasePath);
    // remove_all would delete a plain file as well; this test limits the method to folders.
    if (fs::is_directory(full)) {
        fs::remove_all(full);
    }
}

}  // namespace Zelk::Common::Manager
