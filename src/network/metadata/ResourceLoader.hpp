#pragma once
// Keeps the nine meta-data tables for the process.
//
// CheckMetaData asks the server for every table at every start (version 0), saves each
// out-of-date answer as an indented JSON file named after the record type in the
// persistent data folder, reads the cache for an up-to-date answer, and stores the
// decoded lists. A table whose content does not parse is logged and becomes an empty
// list; the others load as usual.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/metadata/ActionType.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/ItemMaterial.hpp"
#include "network/metadata/ItemProperty.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/QuestType.hpp"
#include "network/metadata/SkillType.hpp"
#include "network/records/rpg/MetaContentData.hpp"

class SocketManager;

namespace Zelk::Common::Controller {

template <class T>
using MetaList = std::optional<std::vector<std::shared_ptr<T>>>;

// A scene component, found through the scene-component singleton; it must live on an
// object that outlives the login scene, since the lookups read its lists in every later scene.
class ResourceLoader : public Zelk::Common::Util::Singleton<ResourceLoader> {
public:
    // The decoded tables; missing until CheckMetaData has stored them.
    MetaList<Zelk::Network::MetaData::MonsterType> monsterTypes;
    MetaList<Zelk::Network::MetaData::SkillType> skillTypes;
    MetaList<Zelk::Network::MetaData::ActionType> actionTypes;
    MetaList<Zelk::Network::MetaData::AttackType> attackTypes;
    MetaList<Zelk::Network::MetaData::ItemType> itemTypes;
    MetaList<Zelk::Network::MetaData::ObjectType> objectTypes;
    MetaList<Zelk::Network::MetaData::QuestType> questTypes;
    MetaList<Zelk::Network::MetaData::ZelkItemProperty> itemProperties;
    MetaList<Zelk::Network::MetaData::ItemMaterial> itemMaterials;

    // The same over the scene's connection; fails when there is none.
    engine::Task<void> CheckMetaData();
    // Brings the nine tables up to date over `socket` and stores the lists, in table
    // order. Fails at the first exchange that fails (its time-out, a cache file that
    // cannot be written); the lists before it keep their new values.
    engine::Task<void> CheckMetaData(SocketManager& socket);

    // One table's exchange.
    template <class T>
    engine::Task<std::vector<std::shared_ptr<T>>> RequestVersionCheck(SocketManager& socket, int32_t request,
                                                                       int32_t outofdate, int32_t uptodate);

    // T's cache file, or an empty record (version 0, no content) when it is missing or
    // cannot be read or parsed.
    template <class T>
    Rpg::Network::Data::MetaContentData LoadMetaData() const;
    // Writes the record to T's cache file as indented JSON, replacing the file atomically.
    template <class T>
    void SaveMetaData(const Rpg::Network::Data::MetaContentData& data) const;

    // The persistent data folder, or the empty text when the platform gives none.
    std::string MetaDataPath() const;
    // The cache file of the record type named `shortTypeName`.
    std::string CacheFilePath(std::string_view shortTypeName) const;
};

}  // namespace Zelk::Common::Controller
