// The looks of the room's other members: monster and NPC models and plates, dropped items with
// their glow, projectiles and vanishing effects, character effects and NPC portraits.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/Log.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/ItemEntryBehaviour.hpp"
#include "play/behaviour/LoadHitModelBehaviour.hpp"
#include "play/behaviour/LoadItemModelBehaviour.hpp"
#include "play/behaviour/LoadObjectModelBehaviour.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/ObjectHud.hpp"
#include "play/visual/ObjectModelTemplates.hpp"
#include "play/visual/ObjectRenderTexture.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;
namespace M = Zelk::Network::MetaData;
using Zelk::Scene::Play::UI::ObjectHud;

// Runs the engine in frames of 0.02 s and rounds a partial frame up: 0.05 gives three ticks. The
// 1e-9 keeps rounding errors in the repeated addition from causing an extra tick, so 0.1 gives
// five.
void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) engine::Engine::Tick(0.02);
}

// The children of `parent` that are not being destroyed.
std::vector<engine::GameObject*> Alive(engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    // A missing parent counts as having no children, so a test can ask for emptiness without
    // checking the root first.
    if (parent == nullptr) return out;
    for (engine::GameObject* child : parent->Children()) {
        // An object marked for destruction can stay in the child list until a later tick; counting
        // it would make a removed projectile look present.
        if (!child->IsDestroying()) out.push_back(child);
    }
    return out;
}

// Meta-data for the looks: monsters with and without a model, an NPC with a job, a world object
// without one, attacks with and without projectiles and vanishing effects, items of each kind.
void InstallLookTypes() {
    // Members look up their type by id when they spawn, so these tables have to be in place before
    // the first room message is pushed.
    auto* loader = Zelk::Common::Controller::ResourceLoader::Instance();
    auto monster = [](int id, const char* model, float height) {
        auto t = std::make_shared<M::MonsterType>();
        t->id = id;
        t->modelResource = model;
        t->resourceHeight = height;
        t->nameTextId = "monster_mudpup";
        return t;
    };
    // Type 1 has a template with the hit-flash material, 4 has one without it, and 5 names a
    // template that does not exist.
    loader->monsterTypes.emplace({monster(1, "Mudpup", 1.0f), monster(4, "Ore_01", 0.8f), monster(5, "Nowhere", 1.5f)});
    auto npc = std::make_shared<M::NPCType>();
    npc->id = 1;
    npc->nameTextId = "npc_baker";
    npc->modelResource = "Baker";
    npc->resourceHeight = 2.2f;
    npc->portraitResource = "Baker_Portrait";
    npc->npcJob = Rpg::Network::Data::NPCJob::MERCHANT;
    npc->npcJobNameTextId = "npc_job_merchant";
    auto sign = std::make_shared<M::OBJType>();
    sign->id = 2;
    sign->modelResource = "Signpost";
    sign->resourceHeight = 1.0f;
    // An NPC whose portrait name has no template, for the failure path of the portrait stage.
    auto lost = std::make_shared<M::NPCType>();
    lost->id = 3;
    lost->portraitResource = "NoSuchPortrait";
    // The vector type is written out because the list mixes NPCType and OBJType pointers, from
    // which no common element type could be deduced.
    loader->objectTypes.emplace(std::vector<std::shared_ptr<M::ObjectType>>{npc, sign, lost});
    auto ranged = [](int id, const char* projectile, const char* vanish) {
        auto t = std::make_shared<M::AttackTypeRanged>();
        t->id = id;
        t->rangedResource = projectile;
        t->disappearResource = vanish;
        // Cast to the base type so that ranged attacks and the plain melee one can stand in a
        // single braced list, whose elements must have one type.
        return std::static_pointer_cast<M::AttackType>(t);
    };
    auto melee = std::make_shared<M::AttackType>();
    melee->id = 8;
    melee->disappearResource = "Dust";
    melee->hitResources = {"", "Spark", "Dust"};
    // Together these cover the combinations: 7 has a projectile and a vanishing effect, 8 and 9
    // only the vanishing effect, 10 only the projectile. 9 is a ranged type with a blank
    // projectile name, while 8 is not ranged at all.
    loader->attackTypes.emplace({ranged(7, "Pebble", "Puff"), melee, ranged(9, "", "Puff"), ranged(10, "Pebble", "")});
    auto item = [](int id, int category, const char* model, const char* thumbnail) {
        auto t = std::make_shared<M::ItemType>();
        t->id = id;
        t->itemCategory = category;
        t->modelResource = model;
        t->thumbnailResource = thumbnail;
        return t;
    };
    // 201 is the one item in category 1, the category that can glow. 101 has an icon under its
    // model name, 201 has to fall back to its thumbnail, and 301 has neither name.
    loader->itemTypes.emplace({item(101, 0, "Biscuit", ""), item(201, 1, "Missing", "StickSword"), item(301, 2, "", "")});
}

// Starts each test with two players and a monster in the room, resources read from the real
// directory and the types above installed. Tests add further members by pushing messages, and the
// helpers then look them up in the registry by game index.
class ObjectVisualsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // The names come from the packaged terms, whatever an earlier test loaded.
        engine::Localization::ResetToPackaged();
        Zelk::Scene::Play::RegisterCharacterTemplates();
        // Name plates are hung under this canvas, so it must exist before an object arrives.
        hud->worldCanvas = &engine::GameObject::Create("World Canvas");
        InstallMetaData();
        InstallLookTypes();
        auto room = Room(5, 1);
        room->userList = {User(1, "me"), User(2, "Bob", 20000, 0)};
        // Coordinates arrive in ten-thousandths of a unit, so 50000 and 30000 put the monster at
        // (5, 3, 0).
        room->monsterList = {Monster(10, 1, 50000, 30000)};
        // Has to come last: this message spawns the members, which need the types and resources
        // set up above.
        Push(10001, room);
    }
    void TearDown() override {
        // The resources are reset before the base class takes the scene down, the reverse of the
        // order in SetUp.
        engine::Resources::ResetForTests();
        SceneFixture::TearDown();
    }

    template <class T>
    T* At(int index) {
        return registry->GetMember<T>(index);
    }
    // Wraps a bare game index in the response type that the leave message carries.
    static std::shared_ptr<Quorlo::Network::Data::IntResponseData> Index(int value) {
        auto v = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        v->value = value;
        return v;
    }
    static void Leave(int index) { Push(10007, Index(index)); }

    // Pushes one dropped item and returns its controller. The lookup follows without a tick, so it
    // relies on Push having handled the message before it returns. monster is the game index of
    // the dropper, with -1 for none. The item's spot is the same each time: x 70000 and z 20000
    // become (7, 2, 0), the data's z turning into the world's y.
    ItemController* DropItem(int index, int type, int grade, int monster = -1) {
        auto item = std::make_shared<D::ItemRoomMemberData>();
        item->gameIndex = index;
        item->itemTypeId = type;
        item->grade = grade;
        item->monsterGameIndex = monster;
        item->x = 70000;
        item->z = 20000;
        Push(100028, item);
        return At<ItemController>(index);
    }
    // The attack ends up with a z angle of 90 - angleDegree, so 0 gives 90. Each shot starts from
    // the same place, and only index, type and angle vary.
    AttackController* Shoot(int index, int type, int angleDegree) {
        auto a = std::make_shared<D::AttackRoomMemberData>();
        a->gameIndex = index;
        a->parentGameIndex = -1;
        a->attackTypeId = type;
        a->angleDegree = angleDegree;
        a->moveData = Move(index, 30000, 10000);
        Push(100031, a);
        return At<AttackController>(index);
    }
    // World objects come in through the whole-room message that SetUp also uses, not through a
    // message of their own as items and attacks do. Of the member lists, only the object list is
    // filled here.
    ObjectController* PlaceObject(int index, int type) {
        auto room = Room(5, 1);
        D::ObjectRoomMemberData o;
        o.gameIndex = index;
        o.objectTypeId = type;
        o.x = 40000;
        o.z = 60000;
        room->objectList = {o};
        Push(10001, room);
        return At<ObjectController>(index);
    }
    // The item's sprite object and its glow (null without one).
    static engine::GameObject* ItemModel(ItemController* item) {
        auto children = Alive(item->ModelRoot());
        // Exactly one live child is required. A second sprite object also gives null, so the
        // callers' null checks catch a duplicate as well as a missing model.
        return children.size() == 1 ? children[0] : nullptr;
    }
};

TEST_F(ObjectVisualsTest, AMonsterGetsItsModelWithTheHitFlashMaterialAndAMissingOneIsLogged) {
    MonsterController* monster = At<MonsterController>(10);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Position(), glm::vec3(5, 3, 0));
    auto models = Alive(monster->ModelRoot());
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Name(), "Mudpup(Clone)");
    auto sprites = monster->gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(sprites.empty());
    // The material is tested before it is asked for the property, since a sprite may have none.
    for (auto* s : sprites) EXPECT_TRUE(s->sharedMaterial && s->sharedMaterial->HasFloat("_HitAlpha")) << s->gameObject().Name();

    // Its animator plays the sample actions once and goes back to idle.
    engine::Animator* animator = monster->Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Bite");
    // 0.1 s is enough to enter the state and short enough to still be in it. The further second
    // lets the action finish and return to idle without another trigger.
    Advance(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Bite");
    Advance(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // The capture must exist before the pushes, because the failures are logged while the members
    // spawn.
    engine::LogCapture log;
    // The two failures differ: type 5 exists but its model does not, while 99 has no type at all.
    // Each has its own log line.
    Push(100029, std::make_shared<D::MonsterRoomMemberData>(Monster(11, 5)));
    Push(100029, std::make_shared<D::MonsterRoomMemberData>(Monster(12, 99)));
    EXPECT_TRUE(log.Contains("Model Not Found On ID => 5  Resource Name : Nowhere"));
    EXPECT_TRUE(log.Contains("no monster type 99"));
    // A missing model must not cost the member itself: both stay registered, with an empty model
    // root and at least one behaviour.
    for (int index : {11, 12}) {
        ASSERT_NE(At<MonsterController>(index), nullptr);
        EXPECT_TRUE(Alive(At<MonsterController>(index)->ModelRoot()).empty());
        EXPECT_TRUE(At<MonsterController>(index)->Behaviours().size() >= 1u);
    }

    // The ore's sprites have no hit-flash material, so a hit tints them instead.
    Push(100029, std::make_shared<D::MonsterRoomMemberData>(Monster(13, 4)));
    for (auto* s : At<MonsterController>(13)->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        EXPECT_FALSE(s->sharedMaterial && s->sharedMaterial->HasFloat("_HitAlpha"));
    }
}

TEST_F(ObjectVisualsTest, AnNpcStandsAtItsSpotWithItsModelAndAPlateUnderIt) {
    ObjectController* npc = PlaceObject(30, 1);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->Position(), glm::vec3(4, 6, 0));
    auto models = Alive(npc->ModelRoot());
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Name(), "Baker(Clone)");
    engine::GameObject* plate = npc->objectHud.Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Parent(), hud->worldCanvas.Get());
    auto* hudPlate = plate->GetComponent<ObjectHud>();
    ASSERT_NE(hudPlate, nullptr);
    // The type holds only text ids; the name shown is looked up in the packaged terms, which is
    // why SetUp resets the localization.
    EXPECT_EQ(hudPlate->nameText->text(), "Baker Bess");
    EXPECT_TRUE(hudPlate->roleLayout->gameObject().ActiveSelf());
    EXPECT_EQ(hudPlate->npcJobName->text(), "Baker");
    EXPECT_EQ(hudPlate->npcJobIcon->sprite, "Sprites/Icon_NPCJob/UI_Common_Icon_NPC_Shop");
    // Half the type's height and a little more below the object.
    EXPECT_NEAR(engine::Transform::Of(*plate).Position().y, 6 - 0.5f * 2.2f - 0.05f, 1e-4);
    // The loading behaviour does not stay on the object once the model and plate are there.
    EXPECT_FALSE(npc->HasBehaviour<LoadObjectModelBehaviour>());

    // A world object without a job hides the job line; an unknown type has no model and no plate.
    ObjectController* sign = PlaceObject(31, 2);
    // The plate is still made for an object without a job; only its job line is switched off.
    ASSERT_NE(sign->objectHud.Get(), nullptr);
    EXPECT_FALSE(sign->objectHud->GetComponent<ObjectHud>()->roleLayout->gameObject().ActiveSelf());
    engine::LogCapture log;
    ObjectController* unknown = PlaceObject(32, 77);
    EXPECT_TRUE(log.Contains("no object type 77"));
    EXPECT_TRUE(Alive(unknown->ModelRoot()).empty());
    EXPECT_EQ(unknown->objectHud.Get(), nullptr);

    // The plate goes with its object.
    engine::Handle<engine::GameObject> plateHandle = plate;
    // A handle can still be asked after its object is gone, which a raw pointer cannot. The two
    // ticks that follow give the destruction time to take effect.
    Leave(30);
    Advance(0.04);
    EXPECT_FALSE(plateHandle);
}

// Each row takes away one more source: 101 finds the icon of its model, 201 names a model without
// an icon and uses the thumbnail, 301 has both names blank and 999 has no type. The last two must
// end at the same square instead of without a sprite.
TEST_F(ObjectVisualsTest, ItemIconsFallBackFromModelToThumbnailToTheSquare) {
    struct Case {
        int type;
        std::string icon;
    } cases[] = {{101, "Sprites/Icon_Item/Biscuit"}, {201, "Sprites/Icon_Item/StickSword"}, {301, "Sprites/Icon_Item/Square"},
                 {999, "Sprites/Icon_Item/Square"}};
    int index = 20;
    for (const auto& c : cases) {
        // The index rises with each case so that each item is a new member, and grade 0 keeps
        // glows out of this test.
        ItemController* item = DropItem(index++, c.type, 0);
        ASSERT_NE(item, nullptr);
        engine::GameObject* model = ItemModel(item);
        ASSERT_NE(model, nullptr) << c.type;
        auto* sprite = model->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite.key, c.icon) << c.type;
        EXPECT_EQ(engine::Transform::Of(*model).localScale, glm::vec3(1.3f));
        // No monster dropped it, so the item is on its spot at once instead of flying in.
        EXPECT_EQ(item->Position(), glm::vec3(7, 2, 0));
    }
}

// The number in the effect's name is the grade plus one: grade 1 gives 02 and grade 3 gives 04.
// 101 and 301 have a grade above zero but another category, so a check on the grade alone would
// fail here.
TEST_F(ObjectVisualsTest, OnlyEquipmentAboveGradeZeroGlowsWithTheGradePlusOne) {
    struct Case {
        int type, grade;
        const char* glow;  // null: none
    } cases[] = {{201, 0, nullptr}, {201, 1, "FX_PRF_ST_DropItem02(Clone)"}, {201, 3, "FX_PRF_ST_DropItem04(Clone)"},
                 {101, 3, nullptr}, {301, 2, nullptr}};
    int index = 40;
    for (const auto& c : cases) {
        engine::GameObject* model = ItemModel(DropItem(index++, c.type, c.grade));
        ASSERT_NE(model, nullptr);
        // The glow is a child of the sprite object, not of the model root, which is why ItemModel
        // can insist on a single child.
        auto glows = Alive(model);
        if (c.glow == nullptr) {
            EXPECT_TRUE(glows.empty()) << c.type << " grade " << c.grade;
        } else {
            ASSERT_EQ(glows.size(), 1u) << c.type << " grade " << c.grade;
            EXPECT_EQ(glows[0]->Name(), c.glow);
        }
    }
    // The rule accepts a null type: with grade 0 it answers false.
    EXPECT_EQ(LoadItemModelBehaviour::Glows(0, nullptr), false);
}

TEST_F(ObjectVisualsTest, AnItemDroppedByAMonsterInTheRoomStartsThereAndFlies) {
    // Monster 10 has stood at (5, 3, 0) since SetUp, so the item starts there and has (7, 2, 0) as
    // its goal.
    ItemController* dropped = DropItem(50, 101, 0, 10);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->Position(), At<MonsterController>(10)->Position());
    ASSERT_NE(ItemModel(dropped), nullptr);
    // The extra 0.1 s leaves room for the flight not ending on a whole 0.02 s frame.
    Advance(ItemEntryBehaviour::kFlightSeconds + 0.1);
    EXPECT_LT(glm::distance(dropped->Position(), glm::vec3(7, 2, 0)), 1e-3f) << "it flew to its spot";
    // 77 is not in the room, so there is no place to start from and the item appears directly on
    // its spot.
    ItemController* orphan = DropItem(51, 101, 0, 77);
    EXPECT_EQ(orphan->Position(), glm::vec3(7, 2, 0));
}

TEST_F(ObjectVisualsTest, ARangedAttackCarriesItsProjectileAndOthersNone) {
    AttackController* pebble = Shoot(60, 7, 0);
    auto models = Alive(pebble->ModelRoot());
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Name(), "Pebble(Clone)");
    EXPECT_TRUE(pebble->HasBehaviour<LoadHitModelBehaviour>());
    // Types 8 and 9 lack a projectile for different reasons: 8 is not a ranged type, and 9 is one
    // with a blank resource name.
    EXPECT_TRUE(Alive(Shoot(61, 8, 0)->ModelRoot()).empty());
    EXPECT_TRUE(Alive(Shoot(62, 9, 0)->ModelRoot()).empty());
    EXPECT_TRUE(Shoot(63, 99, 0)->HasBehaviour<LoadHitModelBehaviour>()) << "an unknown type still ends through its hit";
}

// Leaving happens in two stages. During the push the index is freed, the projectile is marked for
// destruction and the effect is put under the model root. The attack object itself goes only after
// the effect's duration.
TEST_F(ObjectVisualsTest, AVanishingAttackLeavesTheRegistryAtOnceAndLivesUntilItsEffectHasRun) {
    AttackController* pebble = Shoot(60, 7, 0);
    // at(0) throws when there is no projectile, so the test fails here instead of reading past the
    // end.
    engine::GameObject* projectile = Alive(pebble->ModelRoot()).at(0);
    // Taken while the attack is alive, because the pebble pointer cannot tell later whether its
    // object still exists.
    engine::Handle<engine::GameObject> object = &pebble->gameObject();
    const glm::vec3 at = pebble->Position();
    Leave(60);
    EXPECT_FALSE(registry->Contains(60));
    // No tick has run since Leave, so the projectile can still be read although it is already
    // marked.
    EXPECT_TRUE(projectile->IsDestroying());
    auto effects = Alive(pebble->ModelRoot());
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Name(), "Puff(Clone)");
    // The effect plays where the attack stood when it left.
    EXPECT_EQ(engine::Transform::Of(*effects[0]).Position(), at);
    auto* system = effects[0]->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(system, nullptr);
    // The same two ticks are enough to remove the attack without an effect further down, so
    // surviving them shows that the end is really delayed.
    Advance(0.04);
    EXPECT_TRUE(object) << "the attack lives on while its effect plays";
    // The duration is read before the ticks start, while the effect still exists.
    Advance(system->duration + 0.1);
    EXPECT_FALSE(object);

    // Without a vanishing effect the attack ends at once; the melee one has no projectile but
    // still vanishes.
    engine::Handle<engine::GameObject> plain = &Shoot(64, 10, 0)->gameObject();
    Leave(64);
    Advance(0.04);
    EXPECT_FALSE(plain);
    AttackController* melee = Shoot(65, 8, 0);
    Leave(65);
    // There was no projectile to begin with, so the single live child is the effect.
    ASSERT_EQ(Alive(melee->ModelRoot()).size(), 1u);
    EXPECT_EQ(Alive(melee->ModelRoot())[0]->Name(), "Dust(Clone)");
}

// An attack counts as flying left when z is above 90 and up to 270 inclusive. The rows sit on both
// sides of each limit: 90 and 271 stay, 91 and 270 flip. A flipped attack is turned by 180 degrees
// when it leaves, and flipX and flipRotation are set on its effect.
TEST_F(ObjectVisualsTest, ALeftwardAttackIsTurnedBackAndItsEffectMirrored) {
    // The attack's z angle is 90 - its degree.
    struct Case {
        int degree;
        float z;
        bool flipped;
    } cases[] = {{0, 90, false}, {-1, 91, true}, {-180, 270, true}, {-181, 271, false}, {-250, 340, false}, {-100, 190, true}};
    int index = 70;
    for (const auto& c : cases) {
        EXPECT_EQ(LoadHitModelBehaviour::FliesLeft(c.z), c.flipped) << c.z;
        AttackController* attack = Shoot(index, 7, c.degree);
        // Until the attack leaves, its angle is the plain 90 - degree; the turn comes with Leave.
        EXPECT_NEAR(attack->EulerAngles().z, c.z, 1e-3);
        // The index is raised only after use, so both pushes of a case share it and the next case
        // gets a fresh one. The attack can still be read below because its effect keeps it alive.
        Leave(index++);
        auto* system = Alive(attack->ModelRoot()).at(0)->GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->flipX, c.flipped) << c.z;
        EXPECT_EQ(system->flipRotation, c.flipped ? 1.0f : 0.0f) << c.z;
        // Adding 360 first keeps the argument of fmod from being negative, since its result takes
        // that sign. 91 becomes 271, 270 becomes 90 and 190 becomes 10.
        const float turned = c.flipped ? std::fmod(c.z - 180 + 360, 360.0f) : c.z;
        EXPECT_NEAR(attack->EulerAngles().z, turned, 1e-3) << c.z;
    }
}

TEST_F(ObjectVisualsTest, CharacterEffectsAreMirroredForALeftFacingMemberAndThePickUpFollowsThePlayer) {
    UserController* bob = At<UserController>(2);
    auto fx = bob->GetBehaviour<FXLoadBehaviour>();
    ASSERT_NE(fx, nullptr);
    // Collects the mirror flag of the emitters in an effect, so that one vector comparison covers
    // them all and a single emitter left out shows up.
    auto flips = [](engine::GameObject* effect) {
        std::vector<bool> out;
        for (auto* s : effect->GetComponentsInChildren<engine::ParticleEmitter>(true)) out.push_back(s->flipX);
        return out;
    };
    engine::GameObject* right = fx->InstantiateFX(CharacterFXPath::FX_PRF_C_LevelUp);
    ASSERT_NE(right, nullptr);
    // The parent is the member root and not the player, so the effect does not move along with
    // him.
    EXPECT_EQ(right->Parent(), memberRoot);
    EXPECT_EQ(engine::Transform::Of(*right).Position(), bob->Position());
    // The expected vector takes its length from the result, so this compares only the values and
    // would also match an empty list; the size check below rules that out.
    EXPECT_EQ(flips(right), std::vector<bool>(flips(right).size(), false));
    ASSERT_GE(flips(right).size(), 2u) << "every object of the effect carries a system";

    // The effect's side follows the member's turn about y: at 180 degrees its emitters must be
    // mirrored.
    bob->SetEulerAngles({0, 180, 0});
    engine::GameObject* left = fx->InstantiateFX(CharacterFXPath::FX_PRF_C_LevelUp);
    EXPECT_EQ(flips(left), std::vector<bool>(flips(left).size(), true));

    engine::GameObject* pickUp = fx->InstantiateFX(CharacterFXPath::FX_PRF_ST_GetItem);
    ASSERT_NE(bob->FXPivot.Get(), nullptr);
    // As a child of the pivot this effect moves along with the player, unlike the others here.
    EXPECT_EQ(pickUp->Parent(), bob->FXPivot.Get());
    engine::GameObject* dust = fx->InstantiateFX(CharacterFXPath::FX_PRF_C_Move);
    // The dust only takes its starting position from the foot pivot and then stays behind under
    // the member root.
    EXPECT_EQ(dust->Parent(), memberRoot);
    EXPECT_EQ(engine::Transform::Of(*dust).Position(), engine::Transform::Of(*bob->FootPivot).Position());

    // Effects end by themselves.
    engine::Handle<engine::GameObject> handle = right;
    // Nothing removes the effect by hand, so after 5 s the handle can be empty only if the effect
    // ended itself.
    Advance(5);
    EXPECT_FALSE(handle);
}

// Portraits are kept in objectDic by type id and are hidden or shown, not rebuilt, as requests
// change. An NPC request returns the stage's own texture, so repeated calls give the same one.
TEST_F(ObjectVisualsTest, ThePortraitStageLoadsEachNpcOnceAndRefusesOtherObjects) {
    engine::GameObject* stageObject = engine::Resources::Instantiate(Zelk::Scene::Play::Visual::kObjectRenderTexturePath);
    ASSERT_NE(stageObject, nullptr);
    auto* stage = stageObject->GetComponent<ObjectRenderTexture>();
    ASSERT_NE(stage, nullptr);
    // The stage has content of its own, so the later counts are taken relative to this one.
    const auto before = Alive(stageObject).size();  // the camera
    auto texture = stage->RenderNPCPortrait(1);
    EXPECT_EQ(texture, stage->renderTexture);
    ASSERT_EQ(Alive(stageObject).size(), before + 1);
    engine::GameObject* portrait = stage->objectDic.at(1).Get();
    EXPECT_NEAR(engine::Transform::Of(*portrait).localPosition.y, -1.2f, 1e-4) << "moved by its offset";
    EXPECT_EQ(stage->RenderNPCPortrait(1), texture);
    EXPECT_EQ(Alive(stageObject).size(), before + 1) << "asked again: nothing new";

    engine::LogCapture log;
    // Type 2 exists but is an OBJType. Refusing it still changes the stage: the portrait on show
    // is hidden and objectTypeId becomes 2.
    stage->RenderNPCPortrait(2);
    EXPECT_TRUE(log.Contains("object is not npc"));
    EXPECT_FALSE(portrait->ActiveSelf()) << "the shown portrait is hidden";
    EXPECT_EQ(stage->objectTypeId, 2);
    stage->RenderNPCPortrait(3);  // an NPC whose portrait template is missing
    // A failed load leaves no entry behind, so a missing portrait is not mistaken for one already
    // loaded.
    EXPECT_EQ(stage->objectDic.count(3), 0u);
    stage->RenderNPCPortrait(1);
    // The same object is shown again from the dictionary. The child count checked next proves that
    // neither failed request left anything under the stage.
    EXPECT_TRUE(portrait->ActiveSelf());
    EXPECT_EQ(Alive(stageObject).size(), before + 1);
}

}  // namespace
