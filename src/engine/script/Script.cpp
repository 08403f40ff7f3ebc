/*
 * Turns script text into a list of commands, one for each line that is not blank or a comment.
 * LoadScript reads the file and hands its text to ParseScript, which cuts it into lines; ParseLine
 * then picks the kind by the first word and checks the arguments. The list is returned only when
 * the whole text has been read, so an error in the last line means that no command is returned.
 */
#include "engine/script/Script.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine::script {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment and outer blanks.
std::string StripComment(std::string_view line) {
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A "#" inside a word is kept: "click a#b" names a#b, while "click a #b" names a. The rule
        // holds for typed text too, so "type box room #5" types only "room".
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) {
            end = i;
            break;
        }
    }
    std::size_t begin = 0;
    while (begin < end && IsBlank(line[begin])) ++begin;
    while (end > begin && IsBlank(line[end - 1])) --end;
    return std::string(line.substr(begin, end - begin));
}

// Splits off the first word; `rest` keeps what follows it, leading blanks removed.
std::string NextWord(std::string_view& rest) {
    std::size_t i = 0;
    while (i < rest.size() && !IsBlank(rest[i])) ++i;
    std::string word(rest.substr(0, i));
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    rest.remove_prefix(i);
    return word;
}

// Expects no leading blank, which would give an empty first word. NextWord removes the blanks
// after each word, so the following ones start cleanly.
std::vector<std::string> Words(std::string_view rest) {
    std::vector<std::string> words;
    while (!rest.empty()) words.push_back(NextWord(rest));
    return words;
}

// The word must be read to its end: for "5s" stod uses 1 of 2 characters and the word is refused.
// A failed conversion leaves used at 0, which differs from the length only because the words
// passed in are never empty. "inf" and "nan" do convert, hence the test for a finite value.
double Number(const std::string& word, int line, const char* what, bool allowNegative) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || !std::isfinite(value) || (!allowNegative && value < 0)) {
        throw ScriptError(line, fmt::format("{} must be a {}number, not \"{}\"", what, allowNegative ? "" : "non-negative ", word));
    }
    return value;
}

void Arity(const std::vector<std::string>& words, std::size_t least, std::size_t most, int line, const std::string& usage) {
    if (words.size() < least || words.size() > most) throw ScriptError(line, "usage: " + usage);
}

Command ParseLine(const std::string& source, int line) {
    Command command;
    command.line = line;
    command.source = source;
    std::string_view rest = source;
    const std::string verb = NextWord(rest);
    using K = Command::Kind;
    if (verb == "type") {
        // Handled before the line is split into words, because TEXT keeps its inner blanks: "type
        // box two  words" types both spaces.
        command.kind = K::Type;
        command.object = NextWord(rest);
        command.text = std::string(rest);
        if (command.object.empty() || command.text.empty()) throw ScriptError(line, "usage: type OBJECT TEXT");
        return command;
    }
    const auto words = Words(rest);
    if (verb == "wait") {
        Arity(words, 1, 1, line, "wait SECONDS");
        command.kind = K::Wait;
        command.seconds = Number(words[0], line, "SECONDS", false);
    } else if (verb == "wait-for") {
        Arity(words, 1, 2, line, "wait-for OBJECT [SECONDS]");
        command.kind = K::WaitFor;
        command.object = words[0];
        // Without SECONDS the field stays empty, which is how the runner knows to use its default
        // wait; a given 0 remains a real limit.
        if (words.size() == 2) command.seconds = Number(words[1], line, "SECONDS", false);
    } else if (verb == "wait-term") {
        Arity(words, 2, 3, line, "wait-term OBJECT TERM [SECONDS]");
        command.kind = K::WaitTerm;
        command.object = words[0];
        command.text = words[1];
        if (words.size() == 3) command.seconds = Number(words[2], line, "SECONDS", false);
    } else if (verb == "click" || verb == "click-all") {
        Arity(words, 1, 1, line, verb + " OBJECT");
        command.kind = verb == "click" ? K::Click : K::ClickAll;
        command.object = words[0];
    } else if (verb == "stick") {
        Arity(words, 4, 4, line, "stick NAME X Y SECONDS");
        command.kind = K::Stick;
        command.object = words[0];
        command.x = static_cast<float>(Number(words[1], line, "X", true));
        command.y = static_cast<float>(Number(words[2], line, "Y", true));
        command.seconds = Number(words[3], line, "SECONDS", false);
        // Each axis is checked by itself, so "1 1" is accepted although its length is about 1.41.
        if (std::abs(command.x) > 1 || std::abs(command.y) > 1) throw ScriptError(line, "X and Y must lie between -1 and 1");
    } else if (verb == "screenshot") {
        Arity(words, 1, 1, line, "screenshot FILE");
        command.kind = K::Screenshot;
        command.text = words[0];
    } else if (verb == "quit") {
        Arity(words, 0, 0, line, "quit");
        command.kind = K::Quit;
    } else {
        throw ScriptError(line, "unknown command \"" + verb + "\"");
    }
    return command;
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& problem)
    : std::runtime_error(line > 0 ? fmt::format("script line {}: {}", line, problem) : problem), line_(line) {}

std::vector<Command> ParseScript(std::string_view text) {
    std::vector<Command> commands;
    int line = 0;
    while (!text.empty() || line == 0) {
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string source = StripComment(raw);
        if (!source.empty()) commands.push_back(ParseLine(source, line));
        if (end == std::string_view::npos) break;
    }
    return commands;
}

std::vector<Command> LoadScript(const std::filesystem::path& file) {
    // Binary mode can leave a carriage return at the end of each line. IsBlank counts it as a
    // blank, so StripComment takes it off.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read the script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a read that breaks off midway. An empty file does not set this flag and gives an
    // empty script.
    if (in.bad()) throw ScriptError(0, "cannot read the script " + file.string());
    return ParseScript(text.str());
}

}  // namespace engine::script
