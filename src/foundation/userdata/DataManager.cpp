/*
 * Holds a player's local data in memory and mirrors it to JSON files in one folder. Each file
 * wraps its content in an envelope with a version, which LoadContent compares with the packaged
 * version set; outdated or damaged files are deleted and the caller goes on with defaults. The
 * constructor reads that set, since both loading and saving look up their entry in it by path.
 * Load methods fill the members, and the changing methods update memory first, then bring the file
 * in line and, for most kinds of data, raise an event with the new state. Metal colours are the
 * exception: they come from a packaged resource and are only read.
 */
#include "foundation/userdata/DataManager.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "engine/Resources.hpp"

namespace Zelk::Common::Manager {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kVersionSetResource = "Data/DataSet/LocalDataVersionSet";
constexpr const char* kMetalColorResource = "Data/DataSet/MetalColorList";

std::string DataFolderPath() { return engine::DataFolder::Path().string(); }

// The envelope's version: a number, or a text holding a decimal integer ("3", " 3 ").
int ReadVersion(const Json& value) {
    if (!value.is_string()) return Quorlo::Common::JsonInteger<int>(value);
    const std::string& text = value.get_ref<const std::string&>();
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Has to come before the pointers are formed, because npos is no usable offset.
    if (first == std::string::npos) throw std::invalid_argument("the version text is empty");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars understands a minus sign but not a plus sign, so the plus is stepped over by
    // hand.
    if (*begin == '+') ++begin;
    int version = 0;
    const auto [stop, error] = std::from_chars(begin, end, version);
    // The stop test refuses trailing characters such as "3a"; the error code covers text without
    // digits and values too large for an int.
    if (error != std::errc() || stop != end) throw std::invalid_argument("the version text is not an integer");
    return version;
}

// Deletes a file, ignoring every failure.
void DeleteQuietly(const std::string& path) { engine::DeleteFile(path); }

}  // namespace

DataManager::SkillQuickSlotCompositeKey DataManager::SkillQuickSlotCompositeKey::FromJson(const Json& json) {
    return SkillQuickSlotCompositeKey(Quorlo::Common::JsonInteger<int64_t>(json.at("itemId")),
                                      Quorlo::Common::JsonInteger<int32_t>(json.at("skillId")));
}

DataManager::DataManager() : DataManager(DataFolderPath()) {}

// Members are initialised in the order the class declares them, not in the order of this list.
// folder_ takes the string by move, so it must stay declared after the three paths built from it.
DataManager::DataManager(std::string folder)
    : OneStoreTxIdDataPath(folder + "/OneStoreBillingTxId.json"),
      OptionDataPath(folder + "/OptionData.json"),
      AppleUserIdDataPath(folder + "/AppleUserId.json"),
      folder_(std::move(folder)) {
    // Without the packaged version set every save fails and every file counts as damaged.
    if (const auto set = engine::Resources::LoadJson(kVersionSetResource)) {
        localDataVersionSet = DataSet::LocalDataVersionSet::FromJson(*set).localDataVersionSet;
    } else {
        spdlog::error("the packaged user-data version set {} is missing", kVersionSetResource);
    }
}

// ----------------------------------------------------------------------------- storage

const DataSet::LocalDataInfo* DataManager::VersionEntryFor(const std::string& path) const {
    // The comparison is plain text: an entry named "OptionData" matches only folder_ +
    // "/OptionData.json". A path spelled another way, say with a doubled slash, finds no version.
    for (const auto& entry : localDataVersionSet) {
        if (folder_ + "/" + entry.localDataName + ".json" == path) return &entry;
    }
    return nullptr;
}

// Writes {"version": n, "localdata": content}, with n taken from the packaged set. A path without
// an entry throws before anything is written, so an existing file stays as it was.
void DataManager::SaveJson(const std::string& path, Json content) {
    const DataSet::LocalDataInfo* entry = VersionEntryFor(path);
    if (entry == nullptr) {
        throw std::runtime_error("no user-data version is set for " + path);
    }
    Json envelope = {{"version", entry->version}};
    envelope["localdata"] = std::move(content);
    // The Apple user id serves a silent sign-in, so only the owner may read its file.
    // Texts come from the server and may hold bytes that are not UTF-8: they are replaced, so
    // one bad text never stops this file (or any later save of it) from being written.
    engine::WriteFileAtomic(path, envelope.dump(2, ' ', false, Json::error_handler_t::replace), path == AppleUserIdDataPath);
}

void DataManager::DiscardDamaged(const std::string& path, const std::exception& error) {
    // Failure messages quote what was read, and a file may hold the Apple user id: only the
    // file and where parsing stopped are logged.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        spdlog::error("{}: damaged, does not parse at byte {}; deleted", path, parse->byte);
    } else {
        spdlog::error("{}: damaged, not the expected content; deleted", path);
    }
    // With the file gone, the next load finds nothing and starts from the default instead of
    // failing again.
    DeleteQuietly(path);
}

// Returns the "localdata" part, or nothing when the file is absent, unreadable, outdated, damaged
// or holds null. Only an outdated or damaged file is deleted; an unreadable one may hold good data
// and is kept.
std::optional<Json> DataManager::LoadContent(const std::string& path) {
    std::error_code statusError;
    const auto status = std::filesystem::status(path, statusError);
    // A missing file is a normal state, for example on a first start, so nothing is logged.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    // A file that cannot be read at all (a device error, something that is not a file) is
    // logged and left in place; the store goes on with the default.
    std::optional<std::string> read;
    if (!statusError && status.type() == std::filesystem::file_type::regular) read = engine::ReadFile(path);
    if (!read) {
        spdlog::error("{}: cannot be read{}", path, statusError ? ": " + statusError.message() : std::string());
        return std::nullopt;
    }
    const std::string& text = *read;
    try {
        Json document = Json::parse(text);
        if (!document.is_object()) throw std::invalid_argument("the file does not hold a JSON object");
        const int version = ReadVersion(document.at("version"));
        const DataSet::LocalDataInfo* entry = VersionEntryFor(path);
        if (entry == nullptr) throw std::invalid_argument("no user-data version is set for this file");
        // Only an older version is dropped. With 4 in the set, a file at 3 is deleted without an
        // error message, while files at 4 or 5 are loaded.
        if (version < entry->version) {
            DeleteQuietly(path);
            return std::nullopt;
        }
        Json content = document.at("localdata");
        // null converts to nothing: the default (empty text for the Apple user id); the file stays.
        if (content.is_null()) return std::nullopt;
        return content;
    } catch (const std::exception& error) {
        // Also receives what at() throws for a missing "version" or "localdata" and what
        // ReadVersion throws for bad text.
        DiscardDamaged(path, error);
        return std::nullopt;
    }
}

// ----------------------------------------------------------------------------- texts

void DataManager::LoadTextData() { textDatas = LoadData<TextMap>(TextDataPath()); }

// Answers from the cache when it can and otherwise asks the server and caches the answer. textId
// is taken by value because the coroutine may be suspended at co_await, when a caller's string
// behind a reference could be gone.
engine::Task<std::string> DataManager::LoadText(std::string textId) {
    if (const auto found = textDatas.find(textId); found != textDatas.end()) {
        co_return found->second.text;
    }
    // Reached only on a cache miss, so texts already cached need no connection.
    if (textRequester_ == nullptr) {
        throw std::runtime_error("no connection to ask for the text " + textId);
    }
    const std::optional<CachedText> answer = co_await textRequester_->RequestText(textId);
    if (!answer) {
        throw std::runtime_error("the text answer for " + textId + " carried no record");
    }
    // Another answer for the same id may have been cached during the wait; AddTextData then keeps
    // that earlier record, while this caller still gets the text of its own answer.
    AddTextData(*answer);
    co_return answer->text;
}

// Takes text records that arrive as messages, outside LoadText. Messages with another code are
// ignored silently, and a text answer without a record is logged.
void DataManager::OnMessageReceived(int code, const std::optional<CachedText>& data) {
    constexpr int kResponseCodeText = 100600;
    if (code != kResponseCodeText) return;
    if (!data) {
        spdlog::error("text answer {} without a record; nothing cached", code);
        return;
    }
    AddTextData(*data);
}

void DataManager::AddTextData(const CachedText& data) {
    // The first record for an id wins: a repeated one neither changes the text nor rewrites the
    // file.
    if (textDatas.find(data.textId) != textDatas.end()) return;
    textDatas[data.textId] = data;
    SaveData(TextDataPath(), textDatas);
}

// ----------------------------------------------------------------------------- quick slots

void DataManager::LoadQuickSlotData() { quickSlotDatas = LoadData<QuickSlotMap>(QuickSlotDataPath()); }

// An itemId of -1 empties the slot. Any other item is moved rather than copied: with slot 0
// holding 50 and slot 1 holding 60, setting slot 2 to 50 leaves slot 1 with 60 and slot 2 with 50.
// An item already in the target slot is replaced.
void DataManager::SetQuickSlotData(int quickSlotId, int64_t itemId) {
    if (itemId == -1) {
        quickSlotDatas.erase(quickSlotId);
    } else {
        const auto holder = std::find_if(quickSlotDatas.begin(), quickSlotDatas.end(),
                                         [itemId](const auto& slot) { return slot.second == itemId; });
        // Erased before the assignment; searching afterwards could find the new slot and remove
        // it.
        if (holder != quickSlotDatas.end()) quickSlotDatas.erase(holder);
        quickSlotDatas[quickSlotId] = itemId;
    }
    SaveData(QuickSlotDataPath(), quickSlotDatas);
    OnUpdateQuickSlot.Raise(quickSlotDatas);
}

// Puts the item into the lowest free slot of 0 to 2, and does nothing when three slots are taken
// or the item already has one. With slots 0 and 2 filled, the item goes to slot 1.
void DataManager::SetQuickSlotDataAuto(int64_t itemId) {
    if (quickSlotDatas.size() >= 3) return;
    for (const auto& slot : quickSlotDatas) {
        if (slot.second == itemId) return;
    }
    for (int index = 0; index < 3; ++index) {
        // find leaves the map alone, where operator[] would add an empty entry for each index
        // tried.
        if (quickSlotDatas.find(index) == quickSlotDatas.end()) {
            SetQuickSlotData(index, itemId);
            return;
        }
    }
}

void DataManager::ClearQuickSlotData() {
    quickSlotDatas.clear();
    SaveData(QuickSlotDataPath(), quickSlotDatas);
    OnUpdateQuickSlot.Raise(quickSlotDatas);
}

// ----------------------------------------------------------------------------- bookmarks

void DataManager::LoadQuestBookmarkData() {
    questBookmarkDatas = LoadData<std::vector<int>>(QuestBookmarkDataPath());
}

// Appends, so bookmarks keep the order in which they were added, and ignores an id already listed.
// Unlike the quick slots, listeners are told before the file is saved.
void DataManager::AddQuestBookmarkData(int questId) {
    if (std::find(questBookmarkDatas.begin(), questBookmarkDatas.end(), questId) != questBookmarkDatas.end()) return;
    questBookmarkDatas.push_back(questId);
    OnUpdateQuestBookmark.Raise(questBookmarkDatas);
    SaveData(QuestBookmarkDataPath(), questBookmarkDatas);
}

void DataManager::RemoveQuestBookmarkData(int questId) {
    const auto found = std::find(questBookmarkDatas.begin(), questBookmarkDatas.end(), questId);
    // An id that is not bookmarked causes neither an event nor a save.
    if (found == questBookmarkDatas.end()) return;
    questBookmarkDatas.erase(found);
    OnUpdateQuestBookmark.Raise(questBookmarkDatas);
    SaveData(QuestBookmarkDataPath(), questBookmarkDatas);
}

void DataManager::ClearQuestBookmarkData() {
    questBookmarkDatas.clear();
    // Deletes the file instead of saving an empty list; a later load treats the absent file as no
    // bookmarks.
    DeleteQuietly(QuestBookmarkDataPath());
    OnUpdateQuestBookmark.Raise(questBookmarkDatas);
}

// ----------------------------------------------------------------------------- metal colours

void DataManager::LoadMetalColor() {
    if (const auto list = engine::Resources::LoadJson(kMetalColorResource)) {
        metalColors = MetalColorList::FromJson(*list).metalColors;
    } else {
        spdlog::error("the packaged metal colour list {} is missing", kMetalColorResource);
    }
}

// Null means either that no list is loaded or that the code is unknown. The pointer refers into
// the list, so it must not be kept across another LoadMetalColor.
const MetalColor* DataManager::GetMetalColor(int code) const {
    if (!metalColors) return nullptr;
    for (const auto& color : *metalColors) {
        if (color.code == code) return &color;
    }
    return nullptr;
}

// ----------------------------------------------------------------------------- tabs

void DataManager::LoadTabActiveData() {
    tabActiveDatas = LoadData<TabMap>(TabActiveDataPath());
    // Restores prevIndex from the saved flags, so the next SetTabActiveData closes the right tab.
    // If several are open the last one visited wins, and if none is open prevIndex keeps its
    // value.
    for (const auto& [tab, open] : tabActiveDatas) {
        if (open) prevIndex = tab;
    }
}

// Registers a new tab and throws for a known one. It neither moves prevIndex nor raises the tab
// event.
void DataManager::AddTabActuveData(int key, bool data) {
    if (tabActiveDatas.find(key) != tabActiveDatas.end()) {
        throw std::invalid_argument("tab " + std::to_string(key) + " is already known");
    }
    tabActiveDatas[key] = data;
    SaveData(TabActiveDataPath(), tabActiveDatas);
}

// Closes the previously chosen tab and flips the given one. With tab 1 open, tab 2 closed and
// prevIndex 1, a call with 2 closes 1 and opens 2; a second call with 2 closes it again.
void DataManager::SetTabActiveData(int tabIndex) {
    // A prevIndex of -1 means that no tab has been chosen yet.
    if (prevIndex != -1 && prevIndex != tabIndex) tabActiveDatas[prevIndex] = false;
    if (const auto found = tabActiveDatas.find(tabIndex); found != tabActiveDatas.end()) {
        found->second = !found->second;
    } else if (tabIndex != prevIndex) {
        // A tab not seen before is stored as closed; repeating the call then finds it and opens
        // it.
        tabActiveDatas[tabIndex] = false;
    }
    prevIndex = tabIndex;
    SaveData(TabActiveDataPath(), tabActiveDatas);
    OnUpdateTabActiveData.Raise(tabActiveDatas);
}

void DataManager::ClearTabActiveData() {
    tabActiveDatas.clear();
    SaveData(TabActiveDataPath(), tabActiveDatas);
    OnUpdateTabActiveData.Raise(tabActiveDatas);
}

// ----------------------------------------------------------------------------- transaction ids

void DataManager::LoadTxIdData() { onestoreBillingTxId = LoadData<std::vector<std::string>>(OneStoreTxIdDataPath); }

// Replaces the whole list rather than adding to it, so the caller must pass the ids to keep as
// well. No event is raised.
void DataManager::SetTxIdData(std::vector<std::string> data) {
    onestoreBillingTxId = std::move(data);
    SaveData(OneStoreTxIdDataPath, onestoreBillingTxId);
}

void DataManager::ClearOneStoreTxId() {
    onestoreBillingTxId.clear();
    SaveData(OneStoreTxIdDataPath, onestoreBillingTxId);
}

// ----------------------------------------------------------------------------- options

void DataManager::LoadOptionData() { optionDatas = LoadData<OptionMap>(OptionDataPath); }

// Not a plain read: an unknown key is stored as 0, saved and announced, so the first request for a
// key writes the file and runs the listeners. Later requests only return the value.
int DataManager::GetOptionData(const std::string& optionKey) {
    if (const auto found = optionDatas.find(optionKey); found != optionDatas.end()) return found->second;
    optionDatas[optionKey] = 0;
    SaveData(OptionDataPath, optionDatas);
    OnUpdateOptionData.Raise(optionDatas);
    return 0;
}

// Saves and raises the event even when the value is unchanged.
void DataManager::SetOptionData(const std::string& optionKey, int data) {
    optionDatas[optionKey] = data;
    SaveData(OptionDataPath, optionDatas);
    OnUpdateOptionData.Raise(optionDatas);
}

void DataManager::ClearOptionData() {
    // Options asked for after this read 0 and are entered again by GetOptionData.
    optionDatas.clear();
    SaveData(OptionDataPath, optionDatas);
    OnUpdateOptionData.Raise(optionDatas);
}

// ----------------------------------------------------------------------------- Apple user id

void DataManager::LoadAppleUserId() { appleUserId = LoadDataClass<std::string>(AppleUserIdDataPath).value_or(""); }

void DataManager::SetAppleUserId(std::string data) {
    appleUserId = std::move(data);
    SaveData(AppleUserIdDataPath, appleUserId);
}

void DataManager::ClearAppleUserId() {
    appleUserId.clear();
    // Removing the file, instead of saving empty text, leaves no stored id behind; loading then
    // falls back to empty text.
    DeleteQuietly(AppleUserIdDataPath);
}

// ----------------------------------------------------------------------------- whole store

void DataManager::ClearUserData() {
    // The steps run one after another and raise events on the way, so a listener called early can
    // still see old data of the kinds cleared later. No step here covers the text cache or the
    // OneStore transaction ids.
    ClearQuickSlotData();
    ClearSkillQuickSlotData();
    ClearQuestBookmarkData();
    ClearTabActiveData();
    ClearOptionData();
    ClearAppleUserId();
}

}  // namespace Zelk::Common::Manager
