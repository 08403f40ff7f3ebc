#include "engine/platform/LinkOpener.hpp"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine {

void RecordingLinkOpener::OpenUrl(const std::string& url) {
    spdlog::info("Open link: {}", url);
    opened_.push_back(url);
}

void DesktopLinkOpener::OpenUrl(const std::string& url) {
    // The opener would read a leading '-' as one of its own options.
    if (!url.empty() && url.front() == '-') {
        spdlog::error("Open link refused: \"{}\" is not a link", url);
        lastPid_ = -1;
        return;
    }
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        spdlog::error("Open link failed: {} could not start", program_);
        lastPid_ = -1;
        return;
    }
    lastPid_ = pid;
    spdlog::info("Open link: {}", url);
    // Reap the opener when it ends so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace engine
