/*
 * Finds meta-data records by id and fills quest variables into quest texts. The lookups all end in
 * FindById, which reads the lists ResourceLoader has stored, so they give nothing before
 * CheckMetaData has filled the table. For a text, TranslateObjectiveString takes the calls from
 * FindCalls, has TranslateFunction evaluate each one and writes the values in with ReplaceAll. The
 * values come through the session source, the one piece of state kept here, which SetSessionSource
 * must install first.
 */
#include "network/metadata/ZelkExtension.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "network/metadata/ResourceLoader.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"

namespace Zelk::Common::Extension {
namespace {

namespace Meta = Zelk::Network::MetaData;
using Zelk::Common::Controller::MetaList;
using Zelk::Common::Controller::ResourceLoader;

// The function-local static is built on first use, so SetSessionSource may run during static
// initialisation of another file.
ZelkExtension::SessionSource& Session() {
    static ZelkExtension::SessionSource source;
    return source;
}

// Scans the table selected by the member pointer from the front, so a duplicate id yields the
// earlier record and null entries are skipped. The result shares ownership with the table: it
// stays valid if the list is replaced, and a write through it changes the record for everyone.
template <class T, class Id>
std::shared_ptr<T> FindById(MetaList<T> ResourceLoader::*list, Id id) {
    const ResourceLoader* loader = ResourceLoader::Instance();
    if (loader == nullptr || !(loader->*list)) return nullptr;
    for (const auto& record : *(loader->*list)) {
        if (record && record->id == id) return record;
    }
    return nullptr;
}

// A decimal integer with blanks allowed around it; anything else throws.
int ParseInteger(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) throw std::invalid_argument("Input string was not in a correct format.");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over here:
    // " +7 " gives 7.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("Value was either too large or too small for an Int32.");
    // The check on stop rejects trailing characters: "12a" parses as 12 but stops before the "a",
    // and so throws.
    if (error != std::errc() || stop != end) throw std::invalid_argument("Input string was not in a correct format.");
    return value;
}

// The names TranslateObjectiveString looks for. A name added here needs its own branch in
// TranslateFunction, otherwise its calls are replaced by empty text.
const std::vector<std::string>& FunctionNames() {
    static const std::vector<std::string> names = {"GetQuestVar"};
    return names;
}

// The runs matched by "(?<=N\().+?(?=\))": the shortest run of one or more characters
// (no line break) after "N(" that a ")" follows.
std::vector<std::string> FindCalls(const std::string& text, const std::string& name) {
    std::vector<std::string> matches;
    const std::string open = name + "(";
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(open, from);
        if (at == std::string::npos) break;
        const std::size_t start = at + open.size();
        // At least one character, then the first ")" before any line break.
        std::size_t close = std::string::npos;
        // Starts one past the first character, so "GetQuestVar()" alone gives no match and stays
        // in the text. In "GetQuestVar(12,3)" start is 12 and the bracket is found at 16, which
        // gives "12,3".
        for (std::size_t i = start + 1; i < text.size(); ++i) {
            if (text[i - 1] == '\n') break;
            if (text[i] == ')') {
                close = i;
                break;
            }
        }
        if (close == std::string::npos || text[start] == '\n') {
            // Moves on by one character only, so a later call in the same text is still found
            // after one that never closes.
            from = at + 1;
            continue;
        }
        matches.push_back(text.substr(start, close - start));
        from = close;
    }
    return matches;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text is found at every position, so the loop below would never end.
    if (what.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Steps over the inserted value, so it is not searched again.
        at += with.size();
    }
}

}  // namespace

std::shared_ptr<Meta::MonsterType> ZelkExtension::ToMonsterType(int monsterTypeId) {
    return FindById(&ResourceLoader::monsterTypes, monsterTypeId);
}
std::shared_ptr<Meta::AttackType> ZelkExtension::ToAttackType(int attackTypeId) {
    return FindById(&ResourceLoader::attackTypes, attackTypeId);
}
std::shared_ptr<Meta::ItemType> ZelkExtension::ToItemType(int itemTypeId) {
    // The cast makes FindById compare with a 64-bit id.
    return FindById(&ResourceLoader::itemTypes, static_cast<int64_t>(itemTypeId));
}
std::shared_ptr<Meta::ItemType> ZelkExtension::ToItemType(const Zelk::Network::Data::ZelkItemData& itemData) {
    return ToItemType(itemData.itemTypeId);
}
std::shared_ptr<Meta::ObjectType> ZelkExtension::ToObjectType(int objectTypeId) {
    return FindById(&ResourceLoader::objectTypes, objectTypeId);
}
std::shared_ptr<Meta::QuestType> ZelkExtension::ToQuestType(const Rpg::Network::Data::QuestDetailData& data) {
    return FindById(&ResourceLoader::questTypes, data.questId);
}
std::shared_ptr<Meta::ZelkItemProperty> ZelkExtension::ToItemProperty(int propertyId) {
    return FindById(&ResourceLoader::itemProperties, propertyId);
}
std::shared_ptr<Meta::ActionType> ZelkExtension::ToActionType(int actionTypeId) {
    return FindById(&ResourceLoader::actionTypes, actionTypeId);
}
std::shared_ptr<Meta::SkillType> ZelkExtension::ToSkillType(int skillTypeId) {
    return FindById(&ResourceLoader::skillTypes, skillTypeId);
}
std::shared_ptr<Meta::ItemMaterial> ZelkExtension::ToItemMaterial(int materialId) {
    return FindById(&ResourceLoader::itemMaterials, materialId);
}

void ZelkExtension::SetSessionSource(SessionSource source) { Session() = std::move(source); }

std::string ZelkExtension::TranslateObjectiveString(const std::string& str) {
    std::string text = str;
    for (const std::string& name : FunctionNames()) {
        // Calls are collected from the untouched input while the replacements go into the copy. A
        // call that occurs twice is evaluated twice, but the first pass already replaces both
        // places. With variable 3 of quest 12 at 2, "GetQuestVar(12,3)/5" becomes "2/5".
        for (const std::string& match : FindCalls(str, name)) {
            std::string replaceStr;
            std::string replaceValue;
            TranslateFunction(name, match, replaceStr, replaceValue);
            ReplaceAll(text, replaceStr, replaceValue);
        }
    }
    return text;
}

void ZelkExtension::TranslateFunction(const std::string& functionName, const std::string& parameters,
                                      std::string& replaceStr, std::string& replaceValue) {
    // Set before anything can throw, so the caller can replace the call even when its evaluation
    // fails.
    replaceStr = functionName + "(" + parameters + ")";
    replaceValue.clear();
    try {
        std::vector<std::string> parts;
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = parameters.find(',', from);
            parts.push_back(parameters.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (functionName != "GetQuestVar") return;
        if (parts.size() < 2) throw std::out_of_range("Index was outside the bounds of the array.");
        const int questId = ParseInteger(parts[0]);
        const int varId = ParseInteger(parts[1]);
        // An empty std::function throws when called, which would end in "?"; the test gives empty
        // text instead.
        const auto login = Session() ? Session()() : nullptr;
        if (login == nullptr) return;
        const auto found = login->startedQuestDetailDatas.find(questId);
        if (found == login->startedQuestDetailDatas.end() || found->second == nullptr) return;
        const auto& vars = found->second->vars;
        // A started quest without the variable counts as an error and shows "?", unlike a quest
        // that is not started, which shows nothing.
        if (!vars.contains(varId)) {
            throw std::out_of_range("The given key '" + std::to_string(varId) + "' was not present in the dictionary.");
        }
        replaceValue = std::to_string(vars.at(varId));
    } catch (const std::exception& error) {
        spdlog::error("{}", error.what());
        spdlog::error("  at ZelkExtension.TranslateFunction({}, {})", functionName, parameters);
        replaceValue = "?";
    }
}

}  // namespace Zelk::Common::Extension
