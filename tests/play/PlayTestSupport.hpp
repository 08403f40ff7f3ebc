/*
 * Resets the engine around a test and records what goes through PlaySend, so that a test can read
 * `sent` in place of a network. SceneFixture adds a hand-built play scene on top: tests feed it
 * server records with Push, move time on with Engine::Tick, then look at components or at `sent`.
 * A derived SetUp has to call its base first, since the base resets the engine and would wipe
 * objects made earlier.
 */
#pragma once
// Shared set-up of the play tests: a fresh engine, the requests the play scene sends caught
// instead of sent, and a play scene with its registry, HUD and member templates.

#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/controller/MapController.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/net/PlaySend.hpp"

namespace playtest {

using Zelk::Scene::Play::PlaySend;

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        PlaySend::SetSinkForTests([this](const PlaySend::Sent& s) { sent.push_back(s); });
    }
    void TearDown() override {
        // The engine goes first, while the sink is still in place, so requests made during the
        // reset are caught too. The sink must then be cleared because its lambda holds this
        // fixture's address.
        engine::Engine::ResetForTests();
        PlaySend::SetSinkForTests({});
    }

    std::vector<PlaySend::Sent> sent;
};

// A play scene with everything it finds in the scene.
class SceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Zelk::Scene::Play::RegisterMemberTemplates();
        auto& root = engine::GameObject::Create("PlayScene");
        memberRoot = &engine::GameObject::Create("RoomMembers", &root);
        camera = &engine::GameObject::Create("Camera", &root).AddComponent<Zelk::Scene::Play::FollowCamera>();
        map = &engine::GameObject::Create("Map", &root).AddComponent<Zelk::Scene::Play::Controller::MapController>();
        hud = &engine::GameObject::Create("HUD", &root).AddComponent<Zelk::Scene::Play::Controller::PlaySceneUIController>();
        // Added last, when the camera, map and HUD already exist for it to find.
        scene = &root.AddComponent<Zelk::Scene::Play::Controller::PlayScene>();
        scene->roomMemberRoot = memberRoot;
        scene->followCamera = camera;
        registry = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
    }

    template <class T>
    static void Push(int code, std::shared_ptr<T> record) {
        // The record's static type picks the manager and the code picks the message, so a pointer
        // to a base or derived type would reach a different set of observers.
        Quorlo::Common::DataNotificationManager<T>::GetInstance()->Notify(code, std::move(record));
    }

    engine::GameObject* memberRoot = nullptr;
    Zelk::Scene::Play::FollowCamera* camera = nullptr;
    Zelk::Scene::Play::Controller::MapController* map = nullptr;
    Zelk::Scene::Play::Controller::PlaySceneUIController* hud = nullptr;
    Zelk::Scene::Play::Controller::PlayScene* scene = nullptr;
    Zelk::Scene::Play::Controller::WorldPlayerSyncController* registry = nullptr;
};

}  // namespace playtest
