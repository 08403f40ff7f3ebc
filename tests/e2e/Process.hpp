#pragma once
// A child process for the end-to-end tests: started with its arguments, its standard output and
// error written to files, waited for with a time-out, and killed (by its id) when the test ends
// before it does.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class Process {
public:
    Process(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& out,
            const std::filesystem::path& err);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit status, or nothing when it has not ended within `timeout` (it is then killed).
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    // Asks it to end (SIGTERM) and waits for it; its exit status, or nothing when it had to be
    // killed after `timeout`.
    std::optional<int> Stop(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool Running();
    int Pid() const { return pid_; }

private:
    int pid_ = -1;
    std::optional<int> status_;
};

std::string ReadText(const std::filesystem::path& file);

}  // namespace e2e
