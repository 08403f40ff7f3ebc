#pragma once
// Whole-file helpers. Writes are atomic: the bytes go to a temporary file in the same folder,
// which then replaces the target by rename, so a cut-short write never loses the previous file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` atomically, creating missing parent folders. With `ownerOnly` the
// file is readable and writable by its owner only (0600), else 0644.
// Throws std::system_error on failure; the previous file is then left as it was.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool ownerOnly = false);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);

// Removes the file; a missing file or a failure is ignored. Returns whether a file was removed.
bool DeleteFile(const std::filesystem::path& path);

}  // namespace engine
