/*
 * Holds the term tables of all languages and the current language in one process-wide state, and
 * tells registered targets when SetCurrentLanguage succeeds. Reads go through Get, which loads the
 * packaged tables on first use; functions that fill or reset the state use Raw, so they do not
 * trigger that load. Nothing here locks, so calls must not overlap across threads.
 */
#include "engine/localization/Localization.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

struct State {
    bool loadTried = false;
    std::vector<std::string> languages;
    std::map<std::string, std::map<std::string, std::string>> tables;
    std::string current;
    // Not owned: a target has to unregister before it is destroyed.
    std::vector<ILocalizeTarget*> targets;
};

State& Raw() {
    static State state;
    return state;
}

// The state, with the packaged tables of the resource root loaded on first use.
State& Get() {
    State& state = Raw();
    if (!state.loadTried && state.tables.empty()) {
        // Set before loading, so a missing or broken folder is tried once and not on every lookup.
        state.loadTried = true;
        Localization::LoadFolder((Resources::Root() / "Localization").string());
    }
    return state;
}

// Returns false both for a file that cannot be opened and for invalid JSON; callers still check
// the shape of the result.
bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) return false;
    try {
        out = nlohmann::json::parse(in);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

bool Localization::LoadFolder(const std::string& folder) {
    // An explicit load counts as the first one, even if it fails, so the packaged tables do not
    // load later on their own.
    Raw().loadTried = true;
    nlohmann::json list;
    if (!ReadJson(folder + "/Languages.json", list) || !list.is_array()) {
        spdlog::error("Localization: cannot read {}/Languages.json", folder);
        return false;
    }
    // Everything is gathered here first. If the list names two languages and the second table is
    // broken, the function returns early and the tables in use stay as they were.
    State loaded;
    for (const auto& code : list) {
        if (!code.is_string()) continue;
        nlohmann::json table;
        std::string name = code.get<std::string>();
        if (!ReadJson(folder + "/" + name + ".json", table) || !table.is_object()) {
            spdlog::error("Localization: cannot read the term table {}/{}.json", folder, name);
            return false;
        }
        auto& terms = loaded.tables[name];
        // Entries that are not strings are skipped, so looking them up counts as a missing term.
        for (const auto& [term, text] : table.items())
            if (text.is_string()) terms[term] = text.get<std::string>();
        loaded.languages.push_back(name);
    }
    auto& state = Raw();
    state.languages = std::move(loaded.languages);
    state.tables = std::move(loaded.tables);
    // The current language survives a reload if it still has a table; otherwise the first listed
    // language takes over. Targets are not notified here.
    if (state.tables.find(state.current) == state.tables.end())
        state.current = state.languages.empty() ? std::string() : state.languages.front();
    return true;
}

void Localization::Clear() {
    // Targets belong to living objects rather than to the loaded data, so they are carried across
    // the reset.
    auto targets = std::move(Raw().targets);
    Raw() = State{};
    // Marks the load as done, which keeps the state empty until tables are supplied.
    // ResetToPackaged leaves this false, so the next read loads the packaged tables again.
    Raw().loadTried = true;
    Raw().targets = std::move(targets);
}

void Localization::ResetToPackaged() {
    auto targets = std::move(Raw().targets);
    Raw() = State{};
    Raw().targets = std::move(targets);
}

const std::vector<std::string>& Localization::Languages() { return Get().languages; }
const std::string& Localization::CurrentLanguage() { return Get().current; }

bool Localization::SetCurrentLanguage(const std::string& code) {
    auto& state = Get();
    if (state.tables.find(code) == state.tables.end()) {
        spdlog::warn("Localization: unknown language \"{}\"", code);
        // Nothing changes and no target is told; the result only says whether the code was already
        // the current one.
        return state.current == code;
    }
    // Set before the targets run, so the translations they fetch are in the new language. Choosing
    // the current language again still notifies them all.
    state.current = code;
    // A target may register or unregister others while localising; walk a copy and skip gone ones.
    auto targets = state.targets;
    for (ILocalizeTarget* target : targets) {
        // Looked up afresh on each pass, because the previous target may have changed the list.
        auto& live = Raw().targets;
        if (std::find(live.begin(), live.end(), target) == live.end()) continue;
        // One failing label must not leave the rest in the old language.
        try {
            target->OnLocalize();
        } catch (...) {
            LogException(std::current_exception(), "a localized label");
        }
    }
    return true;
}

std::optional<std::string> Localization::TryGetTranslation(const std::string& term) {
    const auto& state = Get();
    auto table = state.tables.find(state.current);
    if (table == state.tables.end()) return std::nullopt;
    auto it = table->second.find(term);
    if (it == table->second.end()) return std::nullopt;
    return it->second;
}

std::string Localization::GetTranslation(const std::string& term) {
    // Falls back to the term itself, so a missing text shows up on screen as its key instead of a
    // blank.
    if (auto text = TryGetTranslation(term)) return *text;
    spdlog::warn("Localization: missing term \"{}\" in language \"{}\"", term, Get().current);
    return term;
}

std::string Localization::GetTranslation(const std::string& term, const std::vector<LocalizationParameter>& parameters) {
    return ApplyParameters(GetTranslation(term), parameters);
}

// Replaces each {name} that matches a parameter and leaves other braces as they are. Scanning
// resumes after the inserted value, so braces inside a value are not expanded.
std::string Localization::ApplyParameters(const std::string& text, const std::vector<LocalizationParameter>& parameters) {
    if (parameters.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        std::string name = text.substr(open + 1, close - open - 1);
        auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == name; });
        out.append(text, pos, open - pos);
        if (it != parameters.end()) {
            out += it->second;
            pos = close + 1;
        } else {
            // Emits just the brace and resumes right after it, so a placeholder nested behind it
            // is still found: with n = 5, "{{n}" first tries the name "{n", then n, and gives
            // "{5".
            out += '{';
            pos = open + 1;
        }
    }
    // Copies what follows the last placeholder, including an opening brace that is never closed.
    out.append(text, pos, std::string::npos);
    return out;
}

void Localization::Register(ILocalizeTarget* target) {
    auto& targets = Raw().targets;
    // Registering twice keeps one entry, so a target is called once per change and a single
    // Unregister removes it.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
}

void Localization::Unregister(ILocalizeTarget* target) {
    auto& targets = Raw().targets;
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
}

size_t Localization::RegisteredCount() { return Raw().targets.size(); }

void Localization::SetTable(const std::string& language, std::map<std::string, std::string> terms) {
    auto& state = Raw();
    // Keeps the packaged load from replacing a table set by hand before the first read.
    state.loadTried = true;
    // Replacing an existing table must not list its language twice.
    if (state.tables.find(language) == state.tables.end()) state.languages.push_back(language);
    state.tables[language] = std::move(terms);
    // The first table set becomes current when no language was chosen; targets are not told.
    if (state.current.empty()) state.current = language;
}

}  // namespace engine
