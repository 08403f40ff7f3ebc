#pragma once
// Renders a player model into a texture for screens (inventory, stat popup, profile, game
// result): the template carries its own camera on the render-texture layer, which the main
// camera does not draw. The model follows the session's equipment while it shows the
// signed-in player.
//
//   auto* stage = engine::Resources::Instantiate("Prefabs/CharacterRenderTexture", screen);
//   auto texture = stage->GetComponent<CharacterRenderTexture>()->Render(id, equipments, index);
//   rawImage.texture = texture->Key();

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/RenderTexture.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"

class UserController;

class CharacterRenderTexture : public engine::Component,
                               public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>> {
public:
    using Equipments = Zelk::Scene::Play::Behaviour::LoadUserModelBehaviour::Equipments;

    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Handle<UserController> userController;
    int userId = 0;

    std::shared_ptr<engine::RenderTexture> Render(int id, const Equipments& equipments, int weaponIndex);
    // The mech without the dog, at the centre (the game result).
    std::shared_ptr<engine::RenderTexture> RenderMechaOnly(int id, const Equipments& equipments, int weaponIndex);

    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
};
