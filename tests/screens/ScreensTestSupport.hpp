/*
 * Builds a known starting state before each test and removes it afterwards, because the engine,
 * the session and the data manager are global and would carry state from one test to the next. The
 * login record is kept in the fixture and also handed to the session, so the stocking helpers
 * change the inventory that the widgets read. The loader and canvas pointers refer to components
 * of engine objects and end with them.
 */
#pragma once
// A clean client for the item widgets: the packaged resources and metal colours, a fresh
// session with an inventory, item types in the meta-data holder, and a 1280 x 720 canvas.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ResourceLoader.hpp"

namespace screenstest {

using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkLoginData;

inline constexpr int kPotion = 100;   // CONSUMABLE
inline constexpr int kSword = 200;    // EQUIPMENT
inline constexpr int kUnknown = 999;  // not in the meta-data

class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        // The root has to be set before LoadMetalColor below, which reads a packaged resource.
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        engine::Canvas::SetScreenSize(1280, 720);
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        Zelk::Common::Manager::DataManager::Instance()->LoadMetalColor();
        loader_ = &engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        auto potion = std::make_shared<Zelk::Network::MetaData::ItemType>();
        potion->id = kPotion;
        potion->itemCategory = 0;
        potion->thumbnailResource = "potion";
        auto sword = std::make_shared<Zelk::Network::MetaData::ItemType>();
        sword->id = kSword;
        sword->itemCategory = 1;
        sword->thumbnailResource = "sword";
        // kUnknown is left out on purpose, so a test can show an item whose type cannot be found.
        loader_->itemTypes = {{potion, sword}};
        login_ = std::make_shared<ZelkLoginData>();
        SessionManager::Instance()->SetSession(login_);
        auto& root = engine::GameObject::Create("Canvas");
        canvas_ = &root.AddComponent<engine::Canvas>();
        // Keeps one canvas unit at one pixel, so sizes in tests do not depend on a scale factor.
        canvas_->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    }
    void TearDown() override {
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        engine::Resources::ResetForTests();
    }

    static std::shared_ptr<ZelkItemData> Item(int64_t id, int type, int amount = 1, int level = 0, int grade = 0) {
        auto item = std::make_shared<ZelkItemData>();
        item->itemId = id;
        item->itemTypeId = type;
        item->amount = amount;
        item->level = level;
        item->grade = grade;
        return item;
    }
    // Puts `item` into slot `slot` of inventory category `category` (made with `maxSlots`).
    void Stock(int category, int slot, const ZelkItemData& item, int maxSlots = 30) {
        // maxSlots counts just when the category is created here; on an existing category it is
        // ignored. An item already in the slot is replaced.
        auto found = login_->inventory.find(category);
        if (found == login_->inventory.end()) {
            Rpg::Network::Data::ItemCategoryInventoryData data;
            data.maxSlotCount = maxSlots;
            login_->inventory.insert_or_assign(category, data);
            found = login_->inventory.find(category);
        }
        found->second.items.insert_or_assign(slot, item);
    }
    // Replaces the whole category, including items stocked before, so it has to come before Stock.
    void MakeCategory(int category, int maxSlots) {
        Rpg::Network::Data::ItemCategoryInventoryData data;
        data.maxSlotCount = maxSlots;
        login_->inventory.insert_or_assign(category, data);
    }

    Zelk::Common::Controller::ResourceLoader* loader_ = nullptr;
    std::shared_ptr<ZelkLoginData> login_;
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace screenstest
