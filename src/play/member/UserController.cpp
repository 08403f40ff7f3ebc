#include "play/member/UserController.hpp"

#include "play/behaviour/FXLoadBehaviour.hpp"

bool UserController::InstantiateFX(::CharacterFXPath path) {
    auto fx = GetBehaviour<Zelk::Scene::Play::Behaviour::FXLoadBehaviour>();
    if (!fx) return false;
    fx->InstantiateFX(path);
    return true;
}
