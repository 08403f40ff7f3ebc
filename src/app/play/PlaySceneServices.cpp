/*
 * Stores the two provider callbacks and runs them on each access, so the pointers are never cached
 * here.
 */
#include "app/play/PlaySceneServices.hpp"

#include <utility>

namespace Zelk::Scene::Play {

namespace {
PlaySceneServices::RoomProvider& RoomSlot() {
    // A function-local static is built on first use, so a provider can be installed even during
    // another file's static initialization.
    static PlaySceneServices::RoomProvider provider;
    return provider;
}
PlaySceneServices::HudProvider& HudSlot() {
    static PlaySceneServices::HudProvider provider;
    return provider;
}
}  // namespace

IWorldPlayerSync* PlaySceneServices::Room() { return RoomSlot() ? RoomSlot()() : nullptr; }
IPlaySceneHud* PlaySceneServices::Hud() { return HudSlot() ? HudSlot()() : nullptr; }
void PlaySceneServices::SetRoomProvider(RoomProvider provider) { RoomSlot() = std::move(provider); }
void PlaySceneServices::SetHudProvider(HudProvider provider) { HudSlot() = std::move(provider); }
void PlaySceneServices::ResetForTests() {
    RoomSlot() = nullptr;
    HudSlot() = nullptr;
}

}  // namespace Zelk::Scene::Play
