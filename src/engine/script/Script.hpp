#pragma once
// A script of input for the client: one command a line, "#" starting a comment (at the start of
// a word). Objects are named by their name or by the last names of their path joined with "/".
//
//   wait SECONDS                        wait-for OBJECT [SECONDS]
//   wait-term OBJECT TERM [SECONDS]     click OBJECT
//   click-all OBJECT                    type OBJECT TEXT        (TEXT: the rest of the line)
//   stick NAME X Y SECONDS              screenshot FILE
//   quit
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

struct Command {
    enum class Kind { Wait, WaitFor, WaitTerm, Click, ClickAll, Type, Stick, Screenshot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;          // 1-based line of the script
    std::string source;    // the line as written, comment and outer blanks removed
    std::string object;    // the object (or stick) it names
    std::string text;      // the term, the typed text or the screenshot file
    std::optional<double> seconds;
    float x = 0;
    float y = 0;
};

// A line that cannot be read: its number and what is wrong.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& problem);
    int Line() const { return line_; }

private:
    int line_;
};

// Every command of the text, in order; throws ScriptError at the first line it cannot read.
std::vector<Command> ParseScript(std::string_view text);
// The same from a file; a file that cannot be read throws ScriptError with line 0.
std::vector<Command> LoadScript(const std::filesystem::path& file);

}  // namespace engine::script
