#pragma once
// What the user-data store needs from the layers above it: the connection that fetches a
// missing server text, and the session that knows the weapon page in hand. The higher
// layers implement these and hand them to the store at start-up.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Subscription.hpp"
#include "engine/Task.hpp"
#include "foundation/userdata/CachedText.hpp"

namespace Zelk::Common::Manager {

class ITextRequester {
public:
    virtual ~ITextRequester() = default;
    // Asks the server for one text (request 100600) and gives its answer, or nothing
    // when the answer carried no record. Fails with the request's failure.
    virtual engine::Task<std::optional<CachedText>> RequestText(std::string textId) = 0;
};

// One equipped item as the skill quick slots see it: its equipment code (29999 to 30006),
// its item id and the skill ids it gives, in the item's order.
struct EquippedSkillItem {
    int32_t equipCode = 0;
    int64_t itemId = 0;
    std::vector<int32_t> skillIds;
};

class IWeaponPageSource {
public:
    virtual ~IWeaponPageSource() = default;
    // The weapon page (0 to 2) of the signed-in player.
    virtual int EquipWeaponIndex() const = 0;
    // The signed-in player's equipped items, in the session's order; empty without a session.
    virtual std::vector<EquippedSkillItem> EquippedItems() const { return {}; }
    // Calls `handler` with the new index after each change of the weapon in hand, until the
    // subscription is disposed.
    virtual engine::Subscription SubscribeWeaponIndex(std::function<void(int)> handler) const {
        (void)handler;
        return {};
    }
};

}  // namespace Zelk::Common::Manager
