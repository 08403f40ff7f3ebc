/*
 * Writes a file by filling a temporary beside the target and renaming it over the target, and
 * reads a whole file into a string. The write path reports failures by throwing through Fail,
 * after removing any temporary, while the read, test and delete helpers report them in their
 * return value.
 */
#include "engine/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool ownerOnly) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) Fail(ec.value(), "cannot create the folder of " + path.string());
    }
    // Built from the full target path so that it lands in the same folder: rename replaces a file
    // in one step only within one filesystem. mkstemp overwrites the X's in place, which is why it
    // gets the string's own buffer.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = mkstemp(temp.data());  // created 0600
    if (fd < 0) Fail(errno, "cannot create a temporary file for " + path.string());
    // Takes the error by value, as errno is read before close and unlink can change it.
    auto abandon = [&](int error, const char* what) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(error, std::string(what) + " " + path.string());
    };
    if (!ownerOnly && ::fchmod(fd, 0644) != 0) abandon(errno, "cannot set the permissions of");
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(errno, "cannot write");
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that the target's name does not come to point at data still
    // unwritten.
    if (::fsync(fd) != 0) abandon(errno, "cannot flush");
    // abandon would close the descriptor a second time, so this failure is handled apart.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail(error, "cannot close " + path.string());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail(error, "cannot replace " + path.string());
    }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Plain reads, so that an error part-way (a device error, a folder in place of the file)
    // is seen as an error and never passed on as short or empty text.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DeleteFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace engine
