#pragma once
// Localisation terms: one JSON table per language (term -> text) in a folder, with
// "Languages.json" listing the language codes, "en" first. A text may hold named parameters
// written {p1}, {p2}, ...; they are filled from a list of (name, value) pairs.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using LocalizationParameter = std::pair<std::string, std::string>;

// Anything that shows localised text and must follow a language switch.
class ILocalizeTarget {
public:
    virtual ~ILocalizeTarget() = default;
    virtual void OnLocalize() = 0;
};

class Localization {
public:
    // The packaged tables ("Localization" under the resource root) load on first use. LoadFolder
    // loads the tables of another folder; it returns false (and logs) when Languages.json or a
    // listed table cannot be read, keeping what was loaded. The current language becomes the
    // first listed unless the current one is among the loaded languages.
    static bool LoadFolder(const std::string& folder);
    // Drops every table (nothing loads on first use afterwards; tests fill tables themselves).
    static void Clear();
    // Drops every table; the packaged ones load again on next use.
    static void ResetToPackaged();

    static const std::vector<std::string>& Languages();
    static const std::string& CurrentLanguage();
    // Switches the language and re-localises every registered target. An unknown code logs a
    // warning and changes nothing; returns whether the language is now `code`.
    static bool SetCurrentLanguage(const std::string& code);

    static std::optional<std::string> TryGetTranslation(const std::string& term);
    // The text of `term` in the current language; a missing term gives the term's own name and
    // logs a warning.
    static std::string GetTranslation(const std::string& term);
    static std::string GetTranslation(const std::string& term, const std::vector<LocalizationParameter>& parameters);
    // Replaces each {name} of the text by the value of the parameter of that name; unknown names
    // stay as they are. Values are inserted as they stand (not searched again).
    static std::string ApplyParameters(const std::string& text, const std::vector<LocalizationParameter>& parameters);

    static void Register(ILocalizeTarget* target);
    static void Unregister(ILocalizeTarget* target);
    static size_t RegisteredCount();

    // For tests: set a table directly.
    static void SetTable(const std::string& language, std::map<std::string, std::string> terms);
};

}  // namespace engine
