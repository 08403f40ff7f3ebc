#include "network/metadata/UserDataLink.hpp"

#include <vector>

#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/SocketManager.hpp"

namespace Zelk::Common::Manager {
namespace {

constexpr int32_t kTextCode = static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_TEXT);

std::optional<CachedText> ToCached(const std::shared_ptr<Rpg::Network::Data::TextData>& data) {
    if (data == nullptr) return std::nullopt;
    return CachedText{data->textId, data->text};
}

}  // namespace

UserDataLink::UserDataLink(SocketManager& socket) : socket_(socket) {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Rpg::Network::Data::TextData>::GetInstance()) {
        hub->AddObserver(kTextCode, this);
    }
    if (auto* store = DataManager::Instance()) store->SetTextRequester(this);
}

UserDataLink::~UserDataLink() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Rpg::Network::Data::TextData>::GetInstance()) {
        hub->RemoveObserver(kTextCode, this);
    }
    // A newer link may have taken over; only this link's own place is given up.
    if (auto* store = DataManager::Instance(); store != nullptr && store->TextRequester() == this) {
        store->SetTextRequester(nullptr);
    }
}

engine::Task<std::optional<CachedText>> UserDataLink::RequestText(std::string textId) {
    std::vector<std::string> ids;
    ids.push_back(textId);
    std::optional<Zelk::Network::RequestObject> body{Zelk::Network::RequestObject(std::move(ids))};
    std::vector<int32_t> accepted;
    accepted.push_back(kTextCode);
    // Several texts may be asked for at once and the answers carry their text id: each request
    // takes the answer for its own id, whatever order the answers come in.
    std::function<bool(const Rpg::Network::Data::TextData&)> ownText = [textId](const Rpg::Network::Data::TextData& text) {
        return text.textId == textId;
    };
    auto answer = co_await socket_.RequestWithDataAsync<Rpg::Network::Data::TextData>(
        static_cast<int32_t>(RPGRequestCode::REQUEST_CODE_TEXT), std::move(body), std::move(accepted), std::move(ownText));
    co_return ToCached(answer);
}

void UserDataLink::OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::TextData> data) {
    if (auto* store = DataManager::Instance()) store->OnMessageReceived(code, ToCached(data));
}

}  // namespace Zelk::Common::Manager
