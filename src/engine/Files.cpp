#include "engine/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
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
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = mkstemp(temp.data());  // created 0600
    if (fd < 0) Fail(errno, "cannot create a temporary file for " + path.string());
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
    if (::fsync(fd) != 0) abandon(errno, "cannot flush");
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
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
