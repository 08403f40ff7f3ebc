/*
 * Signs a test client in and gives the test an item type list and a skill type list that start
 * empty. Skill and Type fill those lists, Equip and Stock fill the login record, and Open shows a
 * popup built from that data. What the popup sends lands in sent, where Frame can turn it into
 * bytes to compare with bytes parsed by Hex. SetUp must have run before any helper that uses
 * loader_ or login_.
 */
#pragma once
// A clean client for the skill, level-up, junk-shop and obtained-items screens: the UI root and
// the screens' templates, a data folder of the test's own, a signed-in session with equipment,
// and item and skill types in the meta-data holder. Requests go to `sent`.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "login/session/SessionManager.hpp"
#include "network/codec/ByteWriter.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/PlayScreensSetup.hpp"
#include "ui/extension/UIExtension.hpp"

namespace itemscreenstest {

using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Network::MetaData::SkillType;

class ItemScreensFixture : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::Instance()->LoadMetalColor();
        loader_ = &engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        // Skill and Type push into these lists through a dereference, so both must exist before a
        // test calls them.
        loader_->itemTypes.emplace();
        loader_->skillTypes.emplace();
        login_ = std::make_shared<ZelkLoginData>();
        // Equip and Stock edit the record through login_ after this call, so they count on the
        // session holding this same object.
        SessionManager::Instance()->SetSession(login_);
        Zelk::Screens::RegisterScreenTemplates();
        Zelk::Scene::Play::PlaySend::SetSinkForTests([this](const Zelk::Scene::Play::PlaySend::Sent& s) { sent.push_back(s); });
    }
    void TearDown() override {
        // The sink captures this, so it is taken out before the fixture goes away.
        Zelk::Scene::Play::PlaySend::SetSinkForTests({});
        SessionManager::ResetForTests();
        SocialScreensFixture::TearDown();
    }

    // Texts and thumbnail derive from the id: Skill(7) gives "Skill 7", "About 7" and "skill7".
    // The returned pointer is the one in the list, so a test can still change its fields. A
    // repeated id is simply appended again.
    std::shared_ptr<SkillType> Skill(int id, int coolMillis = 1500, int mp = 3) {
        auto skill = std::make_shared<SkillType>();
        skill->id = id;
        skill->nameTextId = "Skill " + std::to_string(id);
        skill->descriptionTextId = "About " + std::to_string(id);
        skill->coolTimeMillis = coolMillis;
        skill->consumeMP = mp;
        skill->thumbnailResource = "skill" + std::to_string(id);
        loader_->skillTypes->push_back(skill);
        return skill;
    }
    std::shared_ptr<Zelk::Network::MetaData::ItemType> Type(int id, int category, bool transformable = false) {
        auto type = std::make_shared<Zelk::Network::MetaData::ItemType>();
        type->id = id;
        type->itemCategory = category;
        type->nameTextId = "Type " + std::to_string(id);
        type->transformable = transformable;
        loader_->itemTypes->push_back(type);
        return type;
    }
    static ZelkItemData Item(int64_t id, int type, int amount = 1, int level = 0, int slot = 0) {
        ZelkItemData item;
        item.itemId = id;
        item.itemTypeId = type;
        item.amount = amount;
        item.level = level;
        item.slotId = slot;
        return item;
    }
    // Skills are keyed by their position, so {5, 9} stores 5 under 0 and 9 under 1. The item is
    // taken by value, which leaves the caller's copy without them. An item already at the key is
    // replaced.
    void Equip(int key, ZelkItemData item, std::vector<int> skills) {
        int index = 0;
        for (int s : skills) item.skills.insert(index++, s);
        login_->itemEquipments.insert_or_assign(key, item);
    }
    // Items are keyed by slotId, so two items left at the default slot 0 replace one another.
    // maxSlots counts just for the call that creates the category.
    void Stock(int category, const ZelkItemData& item, int maxSlots = 30) {
        auto found = login_->inventory.find(category);
        if (found == login_->inventory.end()) {
            Rpg::Network::Data::ItemCategoryInventoryData data;
            data.maxSlotCount = maxSlots;
            login_->inventory.insert_or_assign(category, data);
            found = login_->inventory.find(category);
        }
        found->second.items.insert_or_assign(item.slotId, item);
    }

    template <class T>
    T* Open(std::shared_ptr<Zelk::Common::Data::UIData> data) {
        auto opening = Zelk::Common::Extension::UIExtension::Open<T>(std::move(data));
        Run(opening);
        // An unfinished or failed opening gives null, so Result is read after a completed one
        // alone.
        if (!opening.IsCompleted() || opening.IsFaulted()) return nullptr;
        Frames(2);
        return opening.Result().Get();
    }

    // The request frame the connection writes for an object-list body.
    static std::vector<uint8_t> Frame(const Zelk::Scene::Play::PlaySend::Sent& s) {
        std::vector<uint8_t> body;
        Zelk::Network::ByteWriter writer(body);
        for (const auto& object : s.objects) object.Encode(writer);
        // The length counts the body plus the 4 bytes of the code, and the top byte is set to 1: a
        // 4-byte body gives 0x01000008.
        const uint32_t length = static_cast<uint32_t>(body.size() + 4) | 0x01000000u;
        std::vector<uint8_t> frame;
        Zelk::Network::ByteWriter head(frame);
        head.WriteInt32(static_cast<int32_t>(length));
        head.WriteInt32(s.code);
        frame.insert(frame.end(), body.begin(), body.end());
        return frame;
    }
    // Reads whitespace-separated base-16 numbers, so "0F 4D" gives 15 and 77. Text that is not hex
    // makes stoi throw.
    static std::vector<uint8_t> Hex(const std::string& text) {
        std::vector<uint8_t> bytes;
        std::istringstream in(text);
        std::string byte;
        while (in >> byte) bytes.push_back(static_cast<uint8_t>(std::stoi(byte, nullptr, 16)));
        return bytes;
    }

    Zelk::Common::Controller::ResourceLoader* loader_ = nullptr;
    std::shared_ptr<ZelkLoginData> login_;
    std::vector<Zelk::Scene::Play::PlaySend::Sent> sent;
};

}  // namespace itemscreenstest
