/*
 * Keeps the panel's two server requests as replaceable function objects. Callers fetch one through
 * Search() or Invite() and call it at once, so an assignment through the returned reference
 * affects the calls that follow.
 */
#include "screens/party/PartyPanelRequests.hpp"

#include <stdexcept>

#include "network/SocketManager.hpp"

namespace Zelk::Screens::Party {

namespace {

SocketManager& Socket() {
    auto* socket = SocketManager::Instance();
    // The connection is looked up on each request, not when the function object is built; without
    // one the caller gets an exception instead of a task.
    if (socket == nullptr) throw std::runtime_error("there is no connection object");
    return *socket;
}

PartyPanelRequests::SearchFn LiveSearch() {
    return [](std::string nickname, std::vector<int32_t> codes) {
        return Socket().RequestWithDataAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_SEARCH_USER, std::move(nickname),
                                                           std::move(codes));
    };
}

PartyPanelRequests::InviteFn LiveInvite() {
    return [](int32_t userId) {
        std::vector<Zelk::Network::RequestObject> body{Zelk::Network::RequestObject(userId)};
        return Socket().RequestWithDataAsync<ResponseData>(RPGRequestCode::REQUEST_CODE_SEND_PARTY_REQUEST,
                                                           std::vector<int32_t>{101302, 101352}, std::move(body));
    };
}

}  // namespace

PartyPanelRequests::SearchFn& PartyPanelRequests::Search() {
    // Built on first use and kept for the life of the program.
    static SearchFn search = LiveSearch();
    return search;
}

PartyPanelRequests::InviteFn& PartyPanelRequests::Invite() {
    static InviteFn invite = LiveInvite();
    return invite;
}

void PartyPanelRequests::ResetForTests() {
    Search() = LiveSearch();
    Invite() = LiveInvite();
}

}  // namespace Zelk::Screens::Party
