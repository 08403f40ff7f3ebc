#pragma once
// The item requests of the detail popups and the quick slots, and the lookups they share.
//
//   ItemRequests::UseItemInField(item, type);              // 100700 for an Immediate item only
//   auto answer = ItemRequests::RemoveItem()(id, amount);  // awaits 100701, fails on time-out

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Task.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/records/rpg/ItemAmountData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Zelk {

struct ItemRequests {
    using RemoveAnswer = engine::Task<std::shared_ptr<Rpg::Network::Data::ItemAmountData>>;
    // The awaited discard: 100702 [Int64 item id, Int32 amount], accepting 100701.
    using RemoveFn = std::function<RemoveAnswer(int64_t itemId, int32_t amount)>;

    static RemoveFn& RemoveItem();
    static void ResetForTests();

    // Sends 100700 [Int64 item id, CastParamData at the local player] when the type's cast kind
    // is Immediate and the local player is in the room; returns whether it was sent.
    static bool UseItemInField(const Zelk::Network::Data::ZelkItemData& item,
                               const Zelk::Network::MetaData::ItemType* itemType);
    // The unawaited discard of `amount`.
    static void SendRemoveItem(int64_t itemId, int32_t amount);

    // The CONSUMABLE item of the session's inventory with this id, or null.
    static const Zelk::Network::Data::ZelkItemData* FindConsumable(int64_t itemId);
};

}  // namespace Zelk
