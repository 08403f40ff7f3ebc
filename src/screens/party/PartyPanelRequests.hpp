#pragma once
// The two requests the party panel awaits: the nickname search (31) and the party invitation
// (101303). Both go to the connection unless a test replaces them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Zelk::Screens::Party {

struct PartyPanelRequests {
    using Answer = engine::Task<std::shared_ptr<ResponseData>>;
    // The search by nickname, completing with the first answer of `answerCodes`.
    using SearchFn = std::function<Answer(std::string nickname, std::vector<int32_t> answerCodes)>;
    // The invitation of a user id, completing with its answer 101302 or 101352.
    using InviteFn = std::function<Answer(int32_t userId)>;

    static SearchFn& Search();
    static InviteFn& Invite();
    static void ResetForTests();
};

}  // namespace Zelk::Screens::Party
