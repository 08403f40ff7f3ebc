/*
 * Sends the use and discard requests for items and looks up consumables in the session's
 * inventory. The awaited discard goes through a replaceable function object that talks to the
 * socket directly, while the other two sends go through PlaySend and wait for nothing.
 */
#include "screens/items/ItemRequests.hpp"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/SocketManager.hpp"
#include "network/records/rpg/CastParamData.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk {

namespace {

using Zelk::Network::RequestObject;

ItemRequests::RemoveFn LiveRemove() {
    return [](int64_t itemId, int32_t amount) -> ItemRequests::RemoveAnswer {
        auto* socket = engine::FindFirstObjectOfType<::SocketManager>();
        // The lambda is not a coroutine, so this is thrown by the call itself and not at the
        // co_await. Callers need the call inside their try block as well, as AwaitDiscard has it.
        if (socket == nullptr) throw std::runtime_error("there is no connection object");
        std::vector<RequestObject> body{RequestObject(itemId), RequestObject(amount)};
        return socket->RequestWithDataAsync<Rpg::Network::Data::ItemAmountData>(
            RPGRequestCode::REQUEST_CODE_REMOVE_ITEM,
            std::vector<int32_t>{static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_SUCCESS)}, std::move(body));
    };
}

}  // namespace

ItemRequests::RemoveFn& ItemRequests::RemoveItem() {
    // Built on the first call and returned by reference, so assigning to RemoveItem() replaces the
    // request for later callers; ResetForTests uses this to put the live one back.
    static RemoveFn remove = LiveRemove();
    return remove;
}

void ItemRequests::ResetForTests() { RemoveItem() = LiveRemove(); }

bool ItemRequests::UseItemInField(const Zelk::Network::Data::ZelkItemData& item,
                                  const Zelk::Network::MetaData::ItemType* itemType) {
    // The tests run from left to right, so a null type or a type without a cast is refused before
    // Type() is read.
    if (itemType == nullptr || !itemType->castType ||
        itemType->castType->Type() != Enums::CastType::Immediate) {
        return false;
    }
    auto* me = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance()->MyMemberController();
    if (me == nullptr) {
        spdlog::warn("item use: the local player is not in the room; item {} is not used", item.itemId);
        return false;
    }
    Rpg::Network::Data::CastParamData target;
    // The cast is aimed at the player's own game index, which is why the use needs the local
    // player to be in the room.
    target.targetGameIndex = me->GameIndex();
    Zelk::Scene::Play::PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_USE_ITEM_IN_FIELD,
                                             {RequestObject(item.itemId), RequestObject(target)});
    return true;
}

void ItemRequests::SendRemoveItem(int64_t itemId, int32_t amount) {
    Zelk::Scene::Play::PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_REMOVE_ITEM,
                                             {RequestObject(itemId), RequestObject(amount)});
}

const Zelk::Network::Data::ZelkItemData* ItemRequests::FindConsumable(int64_t itemId) {
    const auto& session = SessionManager::Instance()->Session();
    if (!session) return nullptr;
    auto category = session->inventory.find(static_cast<int32_t>(Rpg::Network::Data::ItemCategory::CONSUMABLE));
    if (category == session->inventory.end()) return nullptr;
    // The items are keyed by slot, so finding an id takes a scan. The result points into the
    // session's inventory: the caller does not own it and should not hold it across inventory
    // changes.
    for (const auto& [slot, item] : category->second.items) {
        if (item.itemId == itemId) return &item;
    }
    return nullptr;
}

}  // namespace Zelk
