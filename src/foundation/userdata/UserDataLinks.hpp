#pragma once
// What the user-data store needs from the layers above it: the connection that fetches a
// missing server text, and the session that knows the weapon page in hand. The higher
// layers implement these and hand them to the store at start-up.

#include <optional>
#include <string>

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

class IWeaponPageSource {
public:
    virtual ~IWeaponPageSource() = default;
    // The weapon page (0 to 2) of the signed-in player.
    virtual int EquipWeaponIndex() const = 0;
};

}  // namespace Zelk::Common::Manager
