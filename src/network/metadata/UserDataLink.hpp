#pragma once
// Connects the user-data store to the connection: missing server texts are asked for with
// request 100600, and every text answer 100600 reaches the store's cache.
//
//   Zelk::Common::Manager::UserDataLink link(socket);   // lives as long as the connection

#include <memory>
#include <optional>
#include <string>

#include "engine/Task.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/userdata/UserDataLinks.hpp"
#include "network/records/rpg/TextData.hpp"

class SocketManager;

namespace Zelk::Common::Manager {

class UserDataLink : public ITextRequester, public Quorlo::Common::IDataObserver<Rpg::Network::Data::TextData> {
public:
    // Registers for the text answer and becomes the store's text requester.
    explicit UserDataLink(SocketManager& socket);
    ~UserDataLink() override;
    UserDataLink(const UserDataLink&) = delete;
    UserDataLink& operator=(const UserDataLink&) = delete;

    // Request 100600 with a list of one text, the id, waiting for the answer 100600 only.
    engine::Task<std::optional<CachedText>> RequestText(std::string textId) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::TextData> data) override;

private:
    SocketManager& socket_;
};

}  // namespace Zelk::Common::Manager
