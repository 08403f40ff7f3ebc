#pragma once
// The player profile popup: the searched player's character rendered in its equipment, level,
// nickname, online state or last-seen time and self-introduction, with the actions that fit
// the relation to the local player (add or delete the friend, the friend chat, the party
// invitation). It observes the friend request's answers while it exists.

#include <memory>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "ui/base/PopupBase.hpp"

class CharacterRenderTexture;

namespace Zelk::Screens::Friend {
class UserConnectionUI;
}

namespace Zelk::Screens::Profile {

class PlayerInfoUI : public Zelk::Common::UI::PopupBase,
                     public Quorlo::Common::IDataObserver<Quorlo::Network::Data::FriendData>,
                     public Quorlo::Common::IDataObserver<Quorlo::Network::Data::EmptyResponseData> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PlayerInfoPopup";
    static constexpr const char* kRenderStagePath = "Prefabs/CharacterRenderTexture";
    static void RegisterTemplate();

    engine::Handle<engine::Image> characterImage;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> nicknameText;
    engine::Handle<engine::Text> nicknameTextShadow;
    engine::Handle<Zelk::Screens::Friend::UserConnectionUI> userConnectionUI;
    engine::Handle<engine::Text> introduceText;
    engine::Handle<engine::Button> editIntroduceButton;
    engine::Handle<engine::Button> addFriendButton;
    engine::Handle<engine::Button> deleteFriendButton;
    engine::Handle<engine::Button> chatButton;
    engine::Handle<engine::Button> invitePartyButton;
    std::shared_ptr<Rpg::Network::Data::RPGUserData> data;
    engine::Handle<CharacterRenderTexture> characterRenderTexture;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::FriendData> answer) override;
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::EmptyResponseData> answer) override;

    void AddFriend();
    void DeleteFriend();
    void OpenChat();
    void InviteParty();

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void ShowButtons();
    bool observing_ = false;
};

}  // namespace Zelk::Screens::Profile
