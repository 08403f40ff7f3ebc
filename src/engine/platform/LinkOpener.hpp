#pragma once
// Opening an external link (the store page). Never through a shell: the link is one argument
// of the opener program, so no character of it can change what runs.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// Local form: logs the link and records it, opening nothing.
class RecordingLinkOpener final : public ILinkOpener {
public:
    void OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

// Desktop form: starts the desktop's opener ("xdg-open" by default) with the link as its only
// argument, by posix_spawnp, and does not wait for it. A link starting with '-' is refused (logged).
class DesktopLinkOpener final : public ILinkOpener {
public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    void OpenUrl(const std::string& url) override;
    // The pid of the last opener started, or -1 when it could not start.
    int LastPid() const { return lastPid_; }

private:
    std::string program_;
    int lastPid_ = -1;
};

}  // namespace engine
