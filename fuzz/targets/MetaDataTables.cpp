// A meta-data table's content as the server sends it, through the reader of one of the
// nine tables, or a cache file through the cache reader.
//
// Input: 1 byte (0 to 8: the table, in request order; 9 and above: a cache file of the
// table byte % 9), then the text.

#include <fstream>
#include <string>

#include "FuzzTargets.hpp"
#include "engine/GameObject.hpp"
#include "network/metadata/ActionType.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/ItemMaterial.hpp"
#include "network/metadata/ItemProperty.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/MetaDataJson.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/QuestType.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/metadata/SkillType.hpp"

namespace zelk_fuzz {
namespace {

namespace Meta = Zelk::Network::MetaData;
using Zelk::Common::Controller::ResourceLoader;

template <class T>
void Table(const std::string& text) {
    try {
        (void)Meta::ParseMetaTable<T>(text);
    } catch (const std::exception&) {
    }
}

template <class T>
void CacheFile(const std::string& name, const std::string& text) {
    static ResourceLoader& loader = engine::GameObject::Create("ResourceLoader").AddComponent<ResourceLoader>();
    std::ofstream(loader.MetaDataPath() + "/" + name + ".json", std::ios::binary | std::ios::trunc) << text;
    // A cache file that cannot be read counts as empty; the reader never throws.
    (void)loader.LoadMetaData<T>();
}

}  // namespace

int MetaDataTables(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool cache = data[0] >= 9;
    switch (data[0] % 9) {
        case 0: cache ? CacheFile<Meta::MonsterType>("MonsterType", text) : Table<Meta::MonsterType>(text); break;
        case 1: cache ? CacheFile<Meta::SkillType>("SkillType", text) : Table<Meta::SkillType>(text); break;
        case 2: cache ? CacheFile<Meta::ActionType>("ActionType", text) : Table<Meta::ActionType>(text); break;
        case 3: cache ? CacheFile<Meta::AttackType>("AttackType", text) : Table<Meta::AttackType>(text); break;
        case 4: cache ? CacheFile<Meta::ItemType>("ItemType", text) : Table<Meta::ItemType>(text); break;
        case 5: cache ? CacheFile<Meta::ObjectType>("ObjectType", text) : Table<Meta::ObjectType>(text); break;
        case 6: cache ? CacheFile<Meta::QuestType>("QuestType", text) : Table<Meta::QuestType>(text); break;
        case 7: cache ? CacheFile<Meta::ZelkItemProperty>("ZelkItemProperty", text) : Table<Meta::ZelkItemProperty>(text); break;
        default: cache ? CacheFile<Meta::ItemMaterial>("ItemMaterial", text) : Table<Meta::ItemMaterial>(text); break;
    }
    return 0;
}

}  // namespace zelk_fuzz
