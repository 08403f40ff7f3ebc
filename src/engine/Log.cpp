/*
 * Routes spdlog's default logger through one distributing sink: the console stays attached to it,
 * and each LogCapture attaches a sink of its own while it lives. A line has to pass the logger's
 * info level first, so captures see no more than that either. The failure helpers turn an
 * exception into text and pair it with the stack at the point of logging. TheLogging builds the
 * logger on its first call, and the captures and LogException go through it.
 */
#include "engine/Log.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Lines() {
        // base_sink holds this same mutex while it calls sink_it_, so the copy made here cannot
        // meet a half-done append from another thread.
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogLevel level = LogLevel::Other;
        switch (msg.level) {
            case spdlog::level::info: level = LogLevel::Info; break;
            case spdlog::level::warn: level = LogLevel::Warning; break;
            case spdlog::level::err:
            case spdlog::level::critical: level = LogLevel::Error; break;
            default: break;
        }
        // The payload is a view, not null-terminated and valid only during this call, hence the
        // copy by size. It is the bare message, without the pattern's time and level.
        lines_.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> lines_;
};

namespace {

struct Logging {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> dist;
};

Logging& TheLogging() {
    // Never destroyed: lines logged while the process exits still have somewhere to go.
    static Logging* logging = [] {
        auto* l = new Logging;
        l->dist = std::make_shared<spdlog::sinks::dist_sink_mt>();
        l->dist->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        auto logger = std::make_shared<spdlog::logger>("zelk", l->dist);
        logger->set_level(spdlog::level::info);
        // The dist sink passes a pattern on to the sinks it already holds, so the console sink has
        // to be added before this.
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->flush_on(spdlog::level::err);
        spdlog::set_default_logger(logger);
        return l;
    }();
    return *logging;
}

std::string Demangle(const char* symbolLine) {
    // backtrace_symbols gives "binary(mangled+0x12) [0xaddr]".
    std::string line(symbolLine);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // A frame without a symbol name, such as "app(+0x12)", is returned as it came. For
    // "app(_Z3foov+0x12)", open is 3 and plus is 11, so the 7 characters between them are
    // demangled and the result is "app(foo()+0x12)".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        return line;
    }
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        std::free(demangled);
        return line;
    }
    std::string result = line.substr(0, open + 1) + demangled + line.substr(plus);
    std::free(demangled);
    return result;
}

}  // namespace

void InitLogging() { (void)TheLogging(); }

std::string CurrentStackTrace(int skip) {
    void* frames[64];
    int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    // Frame 0 is this function itself, so the loop starts past it; LogException passes a skip of 1
    // to drop its own frame too.
    for (int i = 1 + skip; i < count; ++i) {
        trace += "  at ";
        trace += symbols != nullptr ? Demangle(symbols[i]) : std::string("?");
        trace += '\n';
    }
    // backtrace_symbols returns the array and its strings as one block, so this single free
    // releases them all.
    std::free(symbols);
    if (!trace.empty()) trace.pop_back();
    return trace;
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is not allowed, so it is answered before the try.
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(const std::exception_ptr& error, std::string_view where) {
    InitLogging();
    spdlog::error("{}", ExceptionMessage(error));
    std::string trace = CurrentStackTrace(1);
    if (where.empty()) {
        spdlog::error("{}", trace);
    } else {
        spdlog::error("in {}\n{}", where, trace);
    }
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    TheLogging().dist->add_sink(sink_);
}

LogCapture::~LogCapture() { TheLogging().dist->remove_sink(sink_); }

std::vector<LogLine> LogCapture::Lines() const { return sink_->Lines(); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : sink_->Lines()) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : sink_->Lines()) {
        // Counts lines, not occurrences: a line holding the text twice adds one. An empty text
        // matches every line.
        if (line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace engine
