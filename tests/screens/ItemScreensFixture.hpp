/*
 * Gives each item-screen test its own folder on disk and freshly reset stores, then adds item
 * types to the list the base fixture made and builds the UI root. Requests caught by the sink pile
 * up in sent_, and Codes and Json turn them into values a test can compare. EnterRoom is left to
 * the tests that need a local player. Run and Frames move the engine forward, since nothing else
 * ticks it between the steps of a test.
 */
#pragma once
// The item screens over a clean client: the item fixture's session and meta-data, a data
// folder of the test's own (the quick-slot map is saved there), the packaged terms, the UI
// framework's root with the item templates, every request caught by the play sender's sink,
// and a room whose local player has game index 12.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ScreensTestSupport.hpp"
#include "engine/DataFolder.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/localization/Localization.hpp"
#include "network/metadata/CastType.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/items/ItemRequests.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace screenstest {

// EnterRoom uses this for the room's own index, the player's gameIndex and the registry key, which
// have to agree.
inline constexpr int kMyIndex = 12;
inline constexpr int kGrenade = 101;  // CONSUMABLE, cast kind Object
inline constexpr int kBone = 300;     // QUEST

class ItemScreensFixture : public ScreensFixture {
protected:
    using PlaySend = Zelk::Scene::Play::PlaySend;

    void SetUp() override {
        ScreensFixture::SetUp();
        // The process id and the test name keep test processes running side by side out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zelk-items-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files under the same name. Removing a folder that
        // does not exist is no error.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The folder is switched before the stores are reset, so nothing they load afterwards
        // comes from an earlier test's folder.
        engine::DataFolder::SetForTests(folder_);
        engine::SettingsStore::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Localization::ResetToPackaged();
        // This is a reference to the loader's own list, so the additions below reach the screens.
        // The base set-up must have put at least one type in it, because entry 0 is edited.
        auto& types = *loader_->itemTypes;
        types[0]->consumable = true;
        types[0]->nameTextId = "UI/item_use";
        types[0]->castType = std::make_shared<Zelk::Network::MetaData::CastTypeImmediate>();
        auto grenade = std::make_shared<Zelk::Network::MetaData::ItemType>();
        grenade->id = kGrenade;
        grenade->consumable = true;
        grenade->castType = std::make_shared<Zelk::Network::MetaData::CastTypeObject>();
        auto bone = std::make_shared<Zelk::Network::MetaData::ItemType>();
        bone->id = kBone;
        bone->itemCategory = 2;
        types.push_back(grenade);
        types.push_back(bone);
        Zelk::Common::UI::Templates::RegisterUITemplates();
        Zelk::ItemTemplates::RegisterItemInfoTemplates();
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        PlaySend::SetSinkForTests([this](const PlaySend::Sent& sent) { sent_.push_back(sent); });
        // One frame lets the components built above start before the test body runs.
        engine::Engine::Tick(0.02);
    }
    void TearDown() override {
        // The sink captures this and writes to sent_, so it goes first.
        PlaySend::SetSinkForTests({});
        Zelk::ItemRequests::ResetForTests();
        ScreensFixture::TearDown();
        engine::DataFolder::Reset();
        engine::SettingsStore::ResetForTests();
        // The folder is deleted last, when the data folder no longer points to it.
        std::filesystem::remove_all(folder_);
    }

    // The local player in the room.
    void EnterRoom() {
        auto* registry = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
        auto room = std::make_shared<Zelk::Network::Data::ZelkRoomDetailData>();
        room->myIndex = kMyIndex;
        registry->SetRoomDetailData(room);
        auto& me = engine::GameObject::Create("Me").AddComponent<UserController>();
        me.gameIndex = kMyIndex;
        registry->Register(kMyIndex, me);
    }

    template <class T>
    static void Run(const engine::Task<T>& task, int maxFrames = 500) {
        // Gives up after maxFrames ticks of 0.02, by default 10 seconds of engine time. A task
        // that is already complete costs no tick. The assertion below leaves just this function,
        // so the caller carries on after a failure, and a task that ended in an error still counts
        // as completed.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine::Engine::Tick(0.02);
        ASSERT_TRUE(task.IsCompleted()) << "the task did not finish";
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Tick(0.02);
    }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (const auto& s : sent_) codes.push_back(s.code);
        return codes;
    }
    // Each object's JSON is followed by a semicolon, so a request without objects gives an empty
    // string.
    static std::string Json(const PlaySend::Sent& sent) {
        std::string out;
        for (const auto& o : sent.objects) out += o.ToJson().dump() + ";";
        return out;
    }

    Zelk::Common::UI::Templates::UIRoot ui;
    std::filesystem::path folder_;
    std::vector<PlaySend::Sent> sent_;
};

}  // namespace screenstest
