/*
 * Brings the meta-data tables up to date at the server and publishes them as member lists.
 * CheckMetaData starts one RequestVersionCheck per table; each loads its cache file, asks the
 * server, replaces and saves the cached table if told it is out of date, and parses the content
 * into records. The member lists are assigned as the exchanges are awaited, so the full set is
 * ready only once CheckMetaData has completed. Unreadable caches and unparsable tables are logged
 * and become empty results instead of stopping the other tables.
 */
#include "network/metadata/ResourceLoader.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <sstream>

#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/SocketManager.hpp"
#include "network/ZelkRequestCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/codec/RecordJson.hpp"
#include "network/metadata/MetaDataJson.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Zelk::Common::Controller {
namespace {

using Rpg::Network::Data::MetaContentData;
namespace Meta = Zelk::Network::MetaData;

// The record type's short name: the cache file's name without ".json".
template <class T>
constexpr std::string_view TableName();
// The primary template has no definition, so using a type without a specialisation fails to build.
// Changing one of these names makes the loader look for a different cache file and ignore the
// existing one.
template <>
constexpr std::string_view TableName<Meta::MonsterType>() { return "MonsterType"; }
template <>
constexpr std::string_view TableName<Meta::SkillType>() { return "SkillType"; }
template <>
constexpr std::string_view TableName<Meta::ActionType>() { return "ActionType"; }
template <>
constexpr std::string_view TableName<Meta::AttackType>() { return "AttackType"; }
template <>
constexpr std::string_view TableName<Meta::ItemType>() { return "ItemType"; }
template <>
constexpr std::string_view TableName<Meta::ObjectType>() { return "ObjectType"; }
template <>
constexpr std::string_view TableName<Meta::QuestType>() { return "QuestType"; }
template <>
constexpr std::string_view TableName<Meta::ZelkItemProperty>() { return "ZelkItemProperty"; }
template <>
constexpr std::string_view TableName<Meta::ItemMaterial>() { return "ItemMaterial"; }

// Request and response codes come from several enums, while the socket calls take plain 32-bit
// integers.
template <class C>
constexpr int32_t Code(C code) {
    return static_cast<int32_t>(code);
}

}  // namespace

// Turns a failure to find the data folder into a log entry and empty text, so callers see no
// exception from here.
std::string ResourceLoader::MetaDataPath() const {
    try {
        return std::filesystem::path(engine::DataFolder::Path()).string();
    } catch (const std::exception& error) {
        spdlog::error("no persistent data folder: {}", error.what());
        return {};
    }
}

// For "MonsterType" this gives the data folder followed by "/MonsterType.json".
std::string ResourceLoader::CacheFilePath(std::string_view shortTypeName) const {
    return MetaDataPath() + "/" + std::string(shortTypeName) + ".json";
}

// Does not fail on a bad cache: a file that is absent, is not valid JSON or does not fit the
// record gives a default MetaContentData. Only a file that opens but cannot be read as JSON or
// converted is logged, as an absent one is normal before the first save.
template <class T>
MetaContentData ResourceLoader::LoadMetaData() const {
    const std::string path = CacheFilePath(TableName<T>());
    try {
        // Binary mode keeps the bytes as they were written, without newline translation.
        std::ifstream in(path, std::ios::binary);
        if (!in) return MetaContentData{};
        std::ostringstream text;
        text << in.rdbuf();
        const auto document = Zelk::Network::Json::parse(text.str());
        // Valid JSON of another kind, such as an array, is treated like an absent file.
        if (!document.is_object()) return MetaContentData{};
        MetaContentData data;
        Zelk::Network::FromJson(document, data);
        return data;
    } catch (const std::exception& error) {
        spdlog::warn("{}: unreadable meta-data cache ({}); treated as empty", path, error.what());
        return MetaContentData{};
    }
}

template <class T>
void ResourceLoader::SaveMetaData(const MetaContentData& data) const {
    // Writes JSON indented by two spaces with non-ASCII text left unescaped. The replace handler
    // substitutes invalid UTF-8 sequences; the library's default would throw and the table would
    // not be saved.
    engine::WriteFileAtomic(CacheFilePath(TableName<T>()), Zelk::Network::ToJson(data).dump(2, ' ', false, Zelk::Network::Json::error_handler_t::replace));
}

// Runs one table's exchange from cache to parsed records. The socket is held by reference across
// the await, so it must outlive the task; the codes are copied. The two response codes have the
// same type, so swapping them compiles but would treat an up-to-date answer as a new table.
template <class T>
engine::Task<std::vector<std::shared_ptr<T>>> ResourceLoader::RequestVersionCheck(SocketManager& socket, int32_t request,
                                                                                   int32_t outofdate, int32_t uptodate) {
    MetaContentData table = LoadMetaData<T>();
    // The server is asked for the whole table whatever the cache holds.
    const int32_t version = 0;
    // Both codes count as an answer to this request; which one came back decides below whether the
    // cache is replaced.
    std::vector<int32_t> accepted;
    accepted.push_back(outofdate);
    accepted.push_back(uptodate);
    std::optional<Zelk::Network::RequestObject> body{Zelk::Network::RequestObject(version)};
    auto answer = co_await socket.RequestWithDataAsync<ResponseData>(request, std::move(body), std::move(accepted));
    // With no answer, or with the up-to-date code, the table loaded from the cache is used and its
    // file is left untouched.
    if (answer && answer->responseCode == outofdate) {
        // The reply is typed as the ResponseData base, so the cast checks that it really carries
        // table content.
        if (auto fresh = std::dynamic_pointer_cast<MetaContentData>(answer)) {
            table = *fresh;
        } else {
            table = MetaContentData{};
        }
        SaveMetaData<T>(table);
    }
    // Limits a parse failure to this table: the caller gets an empty list and the other tables
    // still load. Exceptions from the request or from saving arise outside this block and reach
    // CheckMetaData.
    try {
        co_return Zelk::Network::MetaData::ParseMetaTable<T>(table.content);
    } catch (const std::exception& error) {
        spdlog::error("{} table cannot be read: {}", TableName<T>(), error.what());
        co_return std::vector<std::shared_ptr<T>>{};
    }
}

// Uses the current SocketManager instance and throws if there is none, before any cache is read or
// request sent.
engine::Task<void> ResourceLoader::CheckMetaData() {
    SocketManager* socket = SocketManager::Instance();
    if (socket == nullptr) throw std::runtime_error("no connection to bring the meta-data tables up to date");
    co_await CheckMetaData(*socket);
}

engine::Task<void> ResourceLoader::CheckMetaData(SocketManager& socket) {
    using R = RPGRequestCode;
    using A = RPGResponseCode;
    // Every exchange reads its cache and sends its request before anything is awaited.
    auto monsters = RequestVersionCheck<Meta::MonsterType>(socket, Code(R::REQUEST_CODE_META_MONSTERTYPE),
                                                           Code(A::RESPONSE_CODE_META_MONSTERTYPE),
                                                           Code(A::RESPONSE_CODE_META_MONSTERTYPE_UPTODATE));
    auto skills = RequestVersionCheck<Meta::SkillType>(socket, Code(R::REQUEST_CODE_META_SKILLTYPE),
                                                       Code(A::RESPONSE_CODE_META_SKILLTYPE),
                                                       Code(A::RESPONSE_CODE_META_SKILLTYPE_UPTODATE));
    auto actions = RequestVersionCheck<Meta::ActionType>(socket, Code(R::REQUEST_CODE_META_ACTIONTYPE),
                                                         Code(A::RESPONSE_CODE_META_ACTIONTYPE),
                                                         Code(A::RESPONSE_CODE_META_ACTIONTYPE_UPTODATE));
    auto attacks = RequestVersionCheck<Meta::AttackType>(socket, Code(R::REQUEST_CODE_META_ATTACKTYPE),
                                                         Code(A::RESPONSE_CODE_META_ATTACKTYPE),
                                                         Code(A::RESPONSE_CODE_META_ATTACKTYPE_UPTODATE));
    auto items = RequestVersionCheck<Meta::ItemType>(socket, Code(R::REQUEST_CODE_META_ITEMTYPE),
                                                     Code(A::RESPONSE_CODE_META_ITEMTYPE),
                                                     Code(A::RESPONSE_CODE_META_ITEMTYPE_UPTODATE));
    auto objects = RequestVersionCheck<Meta::ObjectType>(socket, Code(R::REQUEST_CODE_META_OBJECTTYPE),
                                                         Code(A::RESPONSE_CODE_META_OBJECTTYPE),
                                                         Code(A::RESPONSE_CODE_META_OBJECTTYPE_UPTODATE));
    // The response codes for quests are named META_QUEST, without the TYPE suffix that the request
    // code has.
    auto quests = RequestVersionCheck<Meta::QuestType>(socket, Code(R::REQUEST_CODE_META_QUESTTYPE),
                                                       Code(A::RESPONSE_CODE_META_QUEST),
                                                       Code(A::RESPONSE_CODE_META_QUEST_UPTODATE));
    auto properties = RequestVersionCheck<Meta::ZelkItemProperty>(socket, Code(R::REQUEST_CODE_META_ITEMPROPERTY),
                                                                  Code(A::RESPONSE_CODE_META_ITEMPROPERTY),
                                                                  Code(A::RESPONSE_CODE_META_ITEMPROPERTY_UPTODATE));
    // Materials take their codes from the Zelk enums instead of the RPG ones used above, which
    // Code accepts because it is a template.
    auto materials = RequestVersionCheck<Meta::ItemMaterial>(
        socket, Code(ZelkRequestCode::REQUEST_CODE_META_ITEMMATERIAL), Code(ZelkResponseCode::RESPONSE_CODE_META_ITEMMATERIAL),
        Code(ZelkResponseCode::RESPONSE_CODE_META_ITEMMATERIAL_UPTODATE));

    // The requests are already under way, so awaiting them in turn does not run them one after
    // another. Each list is replaced as its await finishes, which means code running in between
    // can see new monsters beside old skills. If an await throws, the lists after it keep their
    // previous contents.
    monsterTypes = co_await monsters;
    skillTypes = co_await skills;
    actionTypes = co_await actions;
    attackTypes = co_await attacks;
    itemTypes = co_await items;
    objectTypes = co_await objects;
    questTypes = co_await quests;
    itemProperties = co_await properties;
    itemMaterials = co_await materials;
}

}  // namespace Zelk::Common::Controller
