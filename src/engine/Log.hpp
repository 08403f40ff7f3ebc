#pragma once
// Logging goes through spdlog (spdlog::info / warn / error). The engine installs its own
// default logger on first use so that tests can capture every line with LogCapture.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {

enum class LogLevel { Info, Warning, Error, Other };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Installs the engine's logger as spdlog's default one (console output, info level).
// Safe to call more than once; LogCapture and the frame loop call it themselves.
void InitLogging();

// The current call stack, one frame per line, the innermost first; `skip` frames
// (beyond this function) are left out.
std::string CurrentStackTrace(int skip = 0);

// Logs a caught failure as two error entries: its message, then the stack trace.
// `where` names what failed (a hook, a queued entry...) and leads the stack-trace entry.
void LogException(const std::exception_ptr& error, std::string_view where = {});

// Runs `f`, logging what it throws under `where` (so that one failure never ends the caller).
template <class F>
void RunLogged(std::string_view where, F&& f) {
    try {
        f();
    } catch (...) {
        LogException(std::current_exception(), where);
    }
}

// The message of a stored failure ("unknown exception" for non-standard throws).
std::string ExceptionMessage(const std::exception_ptr& error);

// While alive, every log line of every thread is recorded (in addition to the console).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether some line holds `text` (anywhere in it).
    bool Contains(std::string_view text) const;
    // Whether some line of `level` holds `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    // How many lines hold `text`.
    std::size_t Count(std::string_view text) const;
    void Clear();

    class Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
