#pragma once
// A player's name plate: the local player's layout with HP text and ammunition, or the other
// players' layout; a party member's slot badge and HP bar follow the party model.
//
//   plate.SetData(userRecord);   // picks the layout by the signed-in user's id

#include <memory>
#include <optional>

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "play/ui/CharacterHud.hpp"
#include "play/ui/UserStateHud.hpp"
#include "screens/party/PartyTag.hpp"

namespace Zelk::Screens::Hud {

class UserHud : public Zelk::Scene::Play::UI::CharacterHud {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/UserHud";
    static constexpr int kMaxCells = 13;

    engine::Handle<Party::PartyTag> partyTag;
    engine::Handle<engine::GameObject> hpObject;
    engine::Handle<engine::GameObject> myObject;
    engine::Handle<engine::GameObject> otherObject;
    engine::Handle<Zelk::Scene::Play::UI::UserStateHud> userStateHud;
    std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> userData;
    std::optional<Zelk::Network::Data::ZelkItemData> itemData;

    void SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) override;
    void SetHpSlider(float hp, float maxHp) override;
    void SetActivePartyInfo(bool value, int partyIndex);
    // The local player's weapon page `index`: keeps its equipped weapon and shows its ammunition.
    void ApplyWeaponIndex(int index);
    // The ammunition of the kept weapon: none (-1) hides both, fewer than 13 rounds as cells, else a bar.
    void UpdateMp(const Zelk::Network::Data::ZelkItemData& item);

    bool IsMine() const { return isMine_; }

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    bool IsThisUser(int userId) const { return userData && userData->id == userId; }

    bool isMine_ = false;
    bool sessionSubscribed_ = false;
    engine::Subscription mpSub_, weaponSub_;
    std::vector<engine::Subscription> partySubs_;
    engine::Handle<Zelk::Scene::Play::UI::UserStateHud> myState_, otherState_;

public:
    // The two layouts' state widgets (set by the template).
    void SetLayouts(Zelk::Scene::Play::UI::UserStateHud* mine, Zelk::Scene::Play::UI::UserStateHud* other) {
        myState_ = mine;
        otherState_ = other;
    }
};

}  // namespace Zelk::Screens::Hud
