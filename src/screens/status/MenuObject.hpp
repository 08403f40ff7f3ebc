#pragma once
// The main-menu buttons of the play HUD: the base (a button and a badge that marks something
// new) and the character, skill, social, shop and post buttons.

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/rpg/FriendChatMQData.hpp"

class MenuObject : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> newNoticeObject;

    virtual void OnClick() = 0;

protected:
    // Hides the badge and binds the click.
    engine::Task<void> Start() override;
    void ShowBadge(bool value);
};

class Menu_Character : public MenuObject {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Character";
    void OnClick() override;
    // The badge shows while unspent stat points are left.
    void UpdateState();

protected:
    engine::Task<void> Start() override;
};

class Menu_Skill : public MenuObject {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Skill";
    void OnClick() override;
};

class Menu_Social : public MenuObject,
                    public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::FriendData>>,
                    public Quorlo::Common::IDataObserver<Rpg::Network::Data::FriendChatMQData> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Social";
    void OnClick() override;
    void UpdateState(bool value) { ShowBadge(value); }
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::FriendData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::FriendChatMQData> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void FromFriends(const std::vector<Quorlo::Network::Data::FriendData>& friends);
};

class Menu_Shop : public MenuObject {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Shop";
    void OnClick() override;
};

class Menu_Post : public MenuObject {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/Menu_Post";
    void OnClick() override {}
};
