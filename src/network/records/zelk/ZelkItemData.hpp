#pragma once
// Answer record: Q 30 OBTAIN_ITEM (list), R 100013 INVENTORY_UPDATE_ITEM (list).

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/rpg/ItemData.hpp"
#include "network/records/zelk/ClientReforgeData.hpp"

namespace Zelk::Network::Data {

struct ZelkItemData : Rpg::Network::Data::ItemData {
    Zelk::Network::OrderedMap<int32_t, int32_t> materials;
    Zelk::Network::OrderedMap<int32_t, int32_t> skills;
    int32_t grade = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t minExp = 0;
    int32_t maxExp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    bool isPreserve = false;

    // Marks a newly obtained item until the inventory shows it; not on the wire.
    bool isNew = false;

    using Base = Rpg::Network::Data::ItemData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ZelkItemData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("materials", &ZelkItemData::materials),
                               Field("skills", &ZelkItemData::skills),
                               Field("grade", &ZelkItemData::grade),
                               Field("level", &ZelkItemData::level),
                               Field("exp", &ZelkItemData::exp),
                               Field("minExp", &ZelkItemData::minExp),
                               Field("maxExp", &ZelkItemData::maxExp),
                               Field("mp", &ZelkItemData::mp),
                               Field("maxMp", &ZelkItemData::maxMp),
                               Field("isPreserve", &ZelkItemData::isPreserve));
    }

    bool IsEquipment() const { return level > 0; }

    // The reforge summary of the materials, computed on the first read and kept for the
    // record's life (later changes of materials do not change it).
    const ClientReforgeData& ReforgeData() const;

    // A new record with its own properties, materials and skills dictionaries; everything
    // else, including an already computed reforge summary, is copied as it stands.
    std::shared_ptr<ZelkItemData> DeepCopy() const;

    private:
    mutable std::optional<ClientReforgeData> reforgeData;
};

}  // namespace Zelk::Network::Data
