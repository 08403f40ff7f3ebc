/*
 * Builds a player model under its own object, dresses it from the given equipment and returns the
 * render texture it holds. Render comes first: it keeps the user id and the player handle that
 * RenderMechaOnly and the equip notice rely on. Between Start and OnDestroy it observes the equip
 * success code, and a notice for the session's own user reloads the model from the session's
 * equipment.
 */
#include "play/character/CharacterRenderTexture.hpp"

#include "engine/Resources.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/member/UserController.hpp"

using Zelk::Scene::Play::Behaviour::LoadUserModelBehaviour;
using Int64List = std::vector<Quorlo::Network::Data::Int64ResponseData>;

namespace {
constexpr int kEquipSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS);
}

std::shared_ptr<engine::RenderTexture> CharacterRenderTexture::Render(int id, const Equipments& equipments,
                                                                      int weaponIndex) {
    userId = id;
    engine::GameObject* model = engine::Resources::Instantiate(Zelk::Scene::Play::kUserRoot, &gameObject());
    // The texture is returned even when no model could be made, so a non-null result does not
    // prove that one is shown.
    if (model == nullptr) return renderTexture;
    auto& t = engine::Transform::Of(*model);
    t.localPosition = {-0.25f, 0.0f, 0.0f};
    t.SetLayerRecursively(engine::Layers::kRenderTexture);
    auto* user = model->GetComponent<UserController>();
    userController = user;
    if (user != nullptr) {
        // Enter finds no record and does nothing; the model comes from the given equipment.
        if (auto loader = user->AddBehaviour<LoadUserModelBehaviour>({})) {
            loader->userController = user;
            loader->LoadModel(equipments, weaponIndex);
        }
        user->ResetRotate();
    }
    // The first pass reached only the objects present then; this one also covers any parts the
    // load has added by now.
    t.SetLayerRecursively(engine::Layers::kRenderTexture);
    return renderTexture;
}

std::shared_ptr<engine::RenderTexture> CharacterRenderTexture::RenderMechaOnly(int id, const Equipments& equipments,
                                                                               int weaponIndex) {
    auto texture = Render(id, equipments, weaponIndex);
    if (auto* user = userController.Get()) {
        // Replaces the -0.25 shift that Render gave the model.
        engine::Transform::Of(user->gameObject()).localPosition = {0.0f, 0.0f, 0.0f};
        user->DogSetActive(false);
    }
    return texture;
}

engine::Task<void> CharacterRenderTexture::Start() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->AddObserver(kEquipSuccess, this);
    co_return;
}

void CharacterRenderTexture::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->RemoveObserver(kEquipSuccess, this);
}

void CharacterRenderTexture::OnMessageReceived(int code, std::shared_ptr<Int64List>) {
    if (code != kEquipSuccess) return;
    auto* session = ::SessionManager::Instance();
    // The reload below uses the session's own equipment, so a model built for another user id must
    // be left alone.
    if (session == nullptr || !session->Session() || session->Session()->id != userId) return;
    auto* user = userController.Get();
    if (user == nullptr) return;
    // Looks up the loader that Render added instead of adding a second one; without it the notice
    // is ignored.
    if (auto loader = user->GetBehaviour<LoadUserModelBehaviour>()) {
        loader->LoadModel(session->Session()->itemEquipments, session->Session()->equipWeaponIndex);
        engine::Transform::Of(user->gameObject()).SetLayerRecursively(engine::Layers::kRenderTexture);
    }
}
