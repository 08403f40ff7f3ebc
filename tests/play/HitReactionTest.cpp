// The hit reaction (hit effects, the monster's plate and its 30-second countdown, a player's
// hit animation) and the attribute pushes of players and monsters.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/EquipmentType.hpp"
#include "network/metadata/ItemType.hpp"
#include "play/behaviour/AttackedBehaviour.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/MonsterHud.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;
namespace M = Zelk::Network::MetaData;
using Zelk::Network::Data::ZelkUserAttribute;
using Zelk::Scene::Play::UI::MonsterHud;
using Zelk::Scene::Play::WeaponType;

// A duration that is not a multiple of 0.05 is rounded up to whole ticks: 0.12 runs three, which
// is 0.15 s.
void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine::Engine::Tick(0.05);
}

class HitReactionTest : public SceneFixture {
protected:
    // Templates, metadata and the world canvas must all be in place before the room push at the
    // end, because that push creates the members that draw on them.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // The names come from the packaged terms, whatever an earlier test loaded.
        engine::Localization::ResetToPackaged();
        Zelk::Scene::Play::RegisterCharacterTemplates();
        hud->worldCanvas = &engine::GameObject::Create("World Canvas");
        InstallMetaData();
        auto* loader = Zelk::Common::Controller::ResourceLoader::Instance();
        auto mudpup = std::make_shared<M::MonsterType>();
        mudpup->id = 1;
        mudpup->nameTextId = "monster_mudpup";
        mudpup->modelResource = "Mudpup";
        // This height sets how far above the monster its plate hangs; the first plate test expects
        // the same 1.25.
        mudpup->resourceHeight = 1.25f;
        loader->monsterTypes.emplace({mudpup});
        auto strike = [](int id, std::vector<std::string> hits) {
            auto t = std::make_shared<M::AttackType>();
            t->id = id;
            t->hitResources = std::move(hits);
            return t;
        };
        // Attack 7 has two usable effects around a blank name, 8 has none, and 9 has only an empty
        // name and one without a resource. Tests that care only about the plate use 8, so that no
        // effects appear.
        loader->attackTypes.emplace({strike(7, {"Spark", "  ", "Dust"}), strike(8, {}), strike(9, {"", "Nothing"})});
        auto weapon = [](int id, const char* resource) {
            auto t = std::make_shared<M::ItemType>();
            t->id = id;
            t->equipmentResource = resource;
            return t;
        };
        loader->itemTypes.emplace({weapon(501, "Gun_01"), weapon(502, "Sword_01"), weapon(503, "Drill_01")});
        auto room = Room(5, 1);
        auto bob = User(2, "Bob");
        // Fills the three weapon pages with a different kind each, so the weapon type alone tells
        // which page was built: 0 is the gun, 1 the sword, 2 the drill.
        for (auto [slot, type] : {std::pair{Zelk::ServerEquipmentType::Weapon, 501}, {Zelk::ServerEquipmentType::Weapon2, 502},
                                  {Zelk::ServerEquipmentType::Weapon3, 503}}) {
            Zelk::Network::Data::ZelkItemData item;
            item.itemTypeId = type;
            item.level = 1;
            bob.itemEquipments.insert(static_cast<int>(slot), item);
        }
        room->userList = {User(1, "me"), bob};
        auto monster = Monster(10, 1, 30000, 20000);
        monster.level = 3;
        room->monsterList = {monster, Monster(11, 1)};
        Push(10001, room);
        monster_ = registry->GetMember<MonsterController>(10);
        ASSERT_NE(monster_, nullptr);
    }
    void TearDown() override {
        // The resource root set in SetUp outlives the fixture object, so it is reset here to keep
        // it from reaching the next test.
        engine::Resources::ResetForTests();
        SceneFixture::TearDown();
    }

    static void Hit(int index, int attackType) {
        auto hit = std::make_shared<D::AttackedData>();
        hit->attackedGameIndex = index;
        hit->attackTypeId = attackType;
        Push(100008, hit);
    }
    // Sends the whole list as one push in the given order, so one message can carry several
    // attributes and members.
    static void Attributes(std::vector<std::tuple<int, ZelkUserAttribute, int>> list) {
        auto out = std::make_shared<std::vector<D::UpdateAttributeData>>();
        for (auto [index, code, value] : list) {
            D::UpdateAttributeData a;
            a.gameIndex = index;
            a.attributeCode = code;
            a.attributeValue = value;
            out->push_back(a);
        }
        Push(100004, out);
    }
    // Counts hidden plates by default, because the countdown deactivates a plate and does not
    // destroy it.
    std::vector<MonsterHud*> Plates(bool includeInactive = true) const {
        return hud->worldCanvas->GetComponentsInChildren<MonsterHud>(includeInactive);
    }
    // The hit-effect holders under the member root (attack members that are not registered).
    std::vector<engine::GameObject*> Holders() const {
        std::vector<engine::GameObject*> out;
        for (auto* attack : memberRoot->GetComponentsInChildren<AttackController>(true)) {
            // A holder marked for destruction can still hang under the root, and counting it would
            // make a finished effect look alive.
            if (!attack->gameObject().IsDestroying()) out.push_back(&attack->gameObject());
        }
        return out;
    }

    MonsterController* monster_ = nullptr;
};

TEST_F(HitReactionTest, AMonstersFirstHitMakesItsPlateAndLaterHitsKeepItForThirtySecondsMore) {
    EXPECT_TRUE(Plates().empty()) << "no plate before the first hit";
    Hit(10, 8);
    ASSERT_EQ(Plates().size(), 1u);
    MonsterHud* plate = Plates()[0];
    EXPECT_EQ(monster_->CharacterHud.Get(), &plate->gameObject());
    EXPECT_EQ(plate->nameText->text(), "Lv.3 Mudpup");
    EXPECT_NEAR(engine::Transform::Of(plate->gameObject()).Position().y, monster_->Position().y + 1.25f, 1e-4);
    EXPECT_TRUE(plate->gameObject().ActiveSelf());

    Advance(20);
    Hit(10, 8);
    EXPECT_EQ(Plates().size(), 1u) << "one plate for every hit";
    // This is 45 s after the first hit but only 25 s after the second, so 5 s remain. Six more
    // seconds reach 31 and hide the plate.
    Advance(25);
    EXPECT_TRUE(plate->gameObject().ActiveSelf()) << "30 s from the last hit, not the first";
    Advance(6);
    EXPECT_FALSE(plate->gameObject().ActiveSelf());
    auto attacked = monster_->GetBehaviour<AttackedBehaviour>();
    EXPECT_FALSE(attacked->TimerRunning());

    // A hit after the countdown shows the same plate again.
    Hit(10, 8);
    EXPECT_TRUE(plate->gameObject().ActiveSelf());
    EXPECT_EQ(Plates().size(), 1u);
}

TEST_F(HitReactionTest, AMonsterLeavingDuringItsCountdownTakesItsPlateAndNothingBreaks) {
    Hit(10, 7);
    // The handle is taken while the plate exists, so it can later report that the plate was
    // destroyed and not just hidden.
    engine::Handle<engine::GameObject> plate = monster_->CharacterHud;
    ASSERT_TRUE(plate);
    Advance(1);
    Push(10007, [] {
        auto v = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        v->value = 10;
        return v;
    }());
    // The monster left 1 s into its countdown. Another 31 s pass the moment the countdown would
    // have ended, so a timer left running would reach for a monster and plate that are gone.
    Advance(31);
    EXPECT_FALSE(plate);
    EXPECT_FALSE(registry->Contains(10));
}

TEST_F(HitReactionTest, HitEffectsShowOnAHolderThatLastsAsLongAsTheLongestOfThem) {
    Hit(11, 7);
    auto holders = Holders();
    ASSERT_EQ(holders.size(), 1u);
    // The holder is a member object but gets no registry entry, so it cannot be looked up or clash
    // with a real game index.
    EXPECT_FALSE(registry->Contains(-1));
    EXPECT_EQ(engine::Transform::Of(*holders[0]).Position(), registry->GetMember<MonsterController>(11)->Position());
    auto effects = holders[0]->GetComponentInChildren<AttackController>()->ModelRoot()->Children();
    // The order of the list is kept when the blank between the two names drops out, so Spark is at
    // 0 and Dust at 1.
    ASSERT_EQ(effects.size(), 2u) << "blank names are skipped";
    EXPECT_EQ(effects[0]->Name(), "Spark(Clone)");
    EXPECT_EQ(effects[1]->Name(), "Dust(Clone)");
    const double longest = std::max(effects[0]->GetComponent<engine::ParticleEmitter>()->duration,
                                    effects[1]->GetComponent<engine::ParticleEmitter>()->duration);
    engine::Handle<engine::GameObject> holder = holders[0];
    // The two checks bracket the end of the longer effect. Rounding up to whole ticks adds less
    // than 0.05 s, so the first check still falls before the end and the second at least 0.1 s
    // after it.
    Advance(longest - 0.1);
    EXPECT_TRUE(holder);
    Advance(0.2);
    EXPECT_FALSE(holder);

    // No hit effects: no holder; only blank or missing ones: a holder gone at once.
    Hit(11, 8);
    EXPECT_TRUE(Holders().empty());
    Hit(11, 9);
    // Attack 9 does list names, so a holder may exist until a tick removes it; attack 8 above
    // needs no such wait.
    Advance(0.1);
    EXPECT_TRUE(Holders().empty());
    // Each hit is counted whether or not it shows an effect: attacks 7, 8 and 9 make three.
    EXPECT_EQ(registry->GetMember<MonsterController>(11)->GetBehaviour<AttackedBehaviour>()->hits, 3);
}

TEST_F(HitReactionTest, APlayerHitSetsItsHitTriggerAndGetsNoPlate) {
    UserController* bob = registry->GetMember<UserController>(2);
    ASSERT_NE(bob->Animator(), nullptr);
    Hit(2, 8);
    // Read before any tick, while the trigger is still pending.
    EXPECT_TRUE(bob->Animator()->GetBool("Hit")) << "the trigger is set";
    EXPECT_TRUE(Plates().empty());
}

TEST_F(HitReactionTest, HpUpdatesReachTheRecordAndThePlateOnlyOnceThereIsOne) {
    // The record must take the value even though there is no plate to show it, and the update
    // itself must not create one.
    Attributes({{10, ZelkUserAttribute::HP, 20}});
    EXPECT_EQ(monster_->monsterRoomMemberData->hp, 20);
    EXPECT_TRUE(Plates().empty()) << "a monster never hit has no plate";
    Hit(10, 8);
    // HP arrives before MAX_HP in the same push, so the plate has to follow both. The bar ends at
    // 10 / 40 = 0.25; refreshed on HP alone, it would still show the old maximum.
    Attributes({{10, ZelkUserAttribute::HP, 10}, {10, ZelkUserAttribute::MAX_HP, 40}, {10, ZelkUserAttribute::MP, 3}});
    EXPECT_EQ(monster_->monsterRoomMemberData->maxHp, 40);
    EXPECT_FLOAT_EQ(Plates()[0]->hpImage->fillAmount(), 0.25f);

    UserController* bob = registry->GetMember<UserController>(2);
    Attributes({{2, ZelkUserAttribute::MAX_HP, 200}, {2, ZelkUserAttribute::HP, 50}});
    EXPECT_EQ(bob->userRoomMemberData->hp, 50);
    EXPECT_EQ(bob->userRoomMemberData->maxHp, 200);
}

TEST_F(HitReactionTest, TheWeaponPageRebuildsThePlayerWithThatPagesWeapon) {
    UserController* bob = registry->GetMember<UserController>(2);
    // The page index counts from 0, so 2 selects Weapon3 with item 503, the drill, and 1 selects
    // Weapon2 with the sword. There is no tick before the checks, so the rebuild has to finish
    // while the push is handled.
    Attributes({{2, ZelkUserAttribute::EQUIP_WEAPON_INDEX, 2}});
    EXPECT_EQ(bob->userRoomMemberData->equipWeaponIndex, 2);
    EXPECT_EQ(bob->weaponType, WeaponType::Drill);
    Attributes({{2, ZelkUserAttribute::EQUIP_WEAPON_INDEX, 1}});
    EXPECT_EQ(bob->weaponType, WeaponType::Sword);
    // The model is rebuilt for a page change, and an update of another attribute must leave the
    // weapon type of the last build in place.
    Attributes({{2, ZelkUserAttribute::HP, 70}});
    EXPECT_EQ(bob->weaponType, WeaponType::Sword) << "an hp update leaves the model";
}

}  // namespace
