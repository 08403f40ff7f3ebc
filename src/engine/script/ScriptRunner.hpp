#pragma once
// Plays a script (Script.hpp) against the running client, one step each frame, through the
// engine's event system as a pointer and a keyboard would: a click is a press and a release at
// the centre of the object's rectangle, so whatever covers the object takes it instead.
//
//   engine::script::ScriptRunner runner(engine::script::LoadScript(file));
//   auto sub = engine::Engine::OnBeginFrame().Add([&] { runner.Step(); });
//   ...
//   if (runner.ExitStatus()) return *runner.ExitStatus();
//
// `quit` ends with status 0. A wait that runs out, or an object that is not there (or cannot be
// touched) within clickWaitSeconds, ends with status 3 and one line on the error stream naming
// the script line and its command. Either way the frame loop is asked to quit.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/script/Script.hpp"

namespace engine {
class GameObject;
}

namespace engine::script {

class ScriptRunner {
public:
    static constexpr int kQuitStatus = 0;
    static constexpr int kFailedStatus = 3;

    struct Options {
        // wait-for and wait-term without SECONDS.
        double defaultWaitSeconds = 30;
        // How long click, click-all, type and stick wait for their object to be touchable.
        double clickWaitSeconds = 10;
        // Writes a screenshot; false when it cannot (the headless backend has no pixels).
        std::function<bool(const std::string& file)> screenshot;
        // Where the failure line goes (standard error when null).
        std::ostream* errors = nullptr;
    };

    explicit ScriptRunner(std::vector<Command> commands);
    ScriptRunner(std::vector<Command> commands, Options options);

    // Carries out what the script can do this frame.
    void Step();

    bool Finished() const { return status_.has_value() || next_ >= commands_.size(); }
    // Set once the script quit or failed.
    std::optional<int> ExitStatus() const { return status_; }
    // The failure line, empty unless the script failed.
    const std::string& Failure() const { return failure_; }

private:
    // Runs the current command one step; true when it is done.
    bool Run(const Command& command, double now);
    bool RunClick(const Command& command, bool all, double now);
    bool RunType(const Command& command, double now);
    bool RunStick(const Command& command, double now);
    void Fail(const Command& command, const std::string& problem);
    void Finish(int status);

    std::vector<Command> commands_;
    Options options_;
    std::size_t next_ = 0;
    bool begun_ = false;      // the current command has taken its start time
    double startedAt_ = 0;    // when the current command began (unscaled seconds)
    int phase_ = 0;           // progress inside a command of several frames
    std::vector<Handle<GameObject>> targets_;  // click-all: the matches still to click
    std::optional<int> status_;
    std::string failure_;
};

}  // namespace engine::script
