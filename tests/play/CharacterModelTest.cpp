/*
 * Builds a player's model from equipment data and checks the parts that result, along with weapon
 * kind, tint, aim, faces, name plate and the render texture stage. An item type id is looked up
 * among the types registered in SetUp, its resource name leads to prefabs, and the built parts are
 * listed in partsDic under their slot. LoadModel works through a whole equipment set for one
 * weapon page, while SetUserModel replaces a single slot. Resources, item types and templates must
 * be in place before the user is instantiated, and the session has to be cleared afterwards
 * because its manager is shared between tests.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/character/AnimatorEventController.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/character/RendererGroup.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/member/UserController.hpp"

using namespace Zelk::Scene::Play;
using Zelk::ServerEquipmentType;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Scene::Play::Behaviour::LoadUserModelBehaviour;
using Equipments = LoadUserModelBehaviour::Equipments;

namespace {

// Ids for the item types that SetUp registers. Inside the fixture the name Item means the helper
// function, which hides this enum there; the k constants stay reachable because the enum is
// unscoped.
enum Item { kGun = 501, kSword = 502, kDrill = 503, kBody = 601, kArm = 701, kLeg = 801, kTrack = 802, kAddon = 901, kOtherDog = 115 };

int Code(ServerEquipmentType t) { return static_cast<int>(t); }

class CharacterModel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        // Set before anything is loaded, as the prefabs used below are looked up under this
        // folder.
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        Zelk::Common::Manager::DataManager::Instance()->LoadMetalColor();
        auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        std::vector<std::shared_ptr<Zelk::Network::MetaData::ItemType>> types;
        // Captures the list by reference, so the add calls have to come before the list is handed
        // to the loader.
        auto add = [&](int id, const char* resource) {
            auto t = std::make_shared<Zelk::Network::MetaData::ItemType>();
            t->id = id;
            t->equipmentResource = resource;
            types.push_back(t);
        };
        add(114, "Dog_01");
        // A second dog id with the same resource as 114, for the test that equips a different dog.
        add(kOtherDog, "Dog_01");
        add(kGun, "Gun_01");
        add(kSword, "Sword_01");
        add(kDrill, "Drill_01");
        add(kBody, "Body_01");
        add(kArm, "Arm_01");
        add(kLeg, "Leg_01");
        add(kTrack, "Track_01");
        add(kAddon, "Addon_01");
        loader.itemTypes.emplace(types);
        // Registration has to come before Instantiate, which asks for the user root by its key.
        RegisterCharacterTemplates();
        user = engine::Resources::Instantiate(kUserRoot)->GetComponent<UserController>();
        loader_ = user->AddBehaviour<LoadUserModelBehaviour>({});
        // The behaviour was added with empty data, so the controller is set by hand before the
        // tests call LoadModel.
        loader_->userController = user;
    }
    void TearDown() override {
        // Instance can be null, hence the check. Dropping the session keeps one test's signed-in
        // player from showing up in the next.
        if (auto* s = SessionManager::Instance()) s->SetSession(nullptr);
        engine::Resources::ResetForTests();
        engine::Engine::ResetForTests();
    }

    static ZelkItemData Item(int type) {
        ZelkItemData item;
        item.itemTypeId = type;
        item.level = 1;
        return item;
    }
    // Lists the live parts of a slot. A replaced part may stay in memory until a later frame, so
    // handles to objects marked as destroying are left out as well as dead ones. It uses find
    // because operator[] would add an empty entry, and one test checks that a key is absent.
    std::vector<engine::GameObject*> Parts(ServerEquipmentType key) const {
        std::vector<engine::GameObject*> out;
        auto it = user->partsDic.find(key);
        if (it == user->partsDic.end()) return out;
        for (auto& h : it->second) {
            if (h && !h->IsDestroying()) out.push_back(h.Get());
        }
        return out;
    }

    // A plain pointer into the engine's object; it is valid until TearDown resets the engine.
    UserController* user = nullptr;
    std::shared_ptr<LoadUserModelBehaviour> loader_;
};

}  // namespace

// The page picks the weapon slot: page 0 takes Weapon, 1 takes Weapon2 and 2 takes Weapon3.
// Whichever is picked is filed under Weapon, so the rest of the model needs to look in one place
// only.
TEST_F(CharacterModel, PageOneBuildsOnlyTheSecondWeaponUnderTheWeaponKey) {
    Equipments eq;
    eq.insert(Code(ServerEquipmentType::Weapon), Item(kGun));
    eq.insert(Code(ServerEquipmentType::Weapon2), Item(kSword));
    eq.insert(Code(ServerEquipmentType::Weapon3), Item(kDrill));
    loader_->LoadModel(eq, 1);
    auto weapons = Parts(ServerEquipmentType::Weapon);
    // An assert, not an expect, because the next lines read element 0.
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]->Name(), "Sword_01_1(Clone)");
    EXPECT_EQ(weapons[0]->Parent(), user->weaponRoot.Get());
    EXPECT_EQ(user->weaponType, WeaponType::Sword);
    EXPECT_EQ(user->partsDic.count(ServerEquipmentType::Weapon2), 0u);
    // The sword leaves the muzzle empty; the gun on page 0 fills it along with the flash.
    EXPECT_EQ(user->muzzle.Get(), nullptr);

    loader_->LoadModel(eq, 0);
    EXPECT_EQ(user->weaponType, WeaponType::Gun);
    ASSERT_NE(user->muzzle.Get(), nullptr);
    EXPECT_NE(user->MuzzleFlash.Get(), nullptr);

    // A page without a weapon removes the model.
    Equipments pageless;
    pageless.insert(Code(ServerEquipmentType::Weapon), Item(kGun));
    // Page 2 asks for Weapon3, which this set lacks. The gun from page 0 must go and its muzzle
    // link with it, or the link would point to a removed part.
    loader_->LoadModel(pageless, 2);
    EXPECT_TRUE(Parts(ServerEquipmentType::Weapon).empty());
    EXPECT_EQ(user->muzzle.Get(), nullptr);
}

// The kind comes from the first prefab that exists, trying the endings _0 for gun, _1 for sword
// and _2 for drill. The drill therefore logs two misses and the sword one. Those messages are part
// of a normal search, not a failure.
TEST_F(CharacterModel, WeaponKindIsFoundByMissingParts) {
    engine::LogCapture log;
    user->SetUserModel(Code(ServerEquipmentType::Weapon), kDrill, nullptr);
    EXPECT_EQ(user->weaponType, WeaponType::Drill);
    EXPECT_EQ(log.Count("can't found"), 2u);
    EXPECT_TRUE(log.Contains("Prefabs/Character/Player_Parts/01_Weapon/Drill_01_0 can't found"));
    log.Clear();
    // Given under the Weapon3 code, yet it replaces the drill: both land under the Weapon key,
    // which is why one part is left.
    user->SetUserModel(Code(ServerEquipmentType::Weapon3), kSword, nullptr);
    EXPECT_EQ(user->weaponType, WeaponType::Sword);
    EXPECT_EQ(log.Count("can't found"), 1u);
    EXPECT_EQ(Parts(ServerEquipmentType::Weapon).size(), 1u);  // the drill went first
}

TEST_F(CharacterModel, LegsOrTrack) {
    // A track is one part under its own root, while legs are two parts, left before right. A count
    // of 2 after the change shows that the track part is gone; a leftover would make it 3.
    user->SetUserModel(Code(ServerEquipmentType::Leg), kTrack, nullptr);
    EXPECT_TRUE(user->IsTrack());
    auto parts = Parts(ServerEquipmentType::Leg);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->Parent(), user->trackRoot.Get());
    user->SetUserModel(Code(ServerEquipmentType::Leg), kLeg, nullptr);
    EXPECT_FALSE(user->IsTrack());
    parts = Parts(ServerEquipmentType::Leg);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->Parent(), user->l_LegRoot.Get());
    EXPECT_EQ(parts[1]->Parent(), user->r_LegRoot.Get());
}

TEST_F(CharacterModel, DogIsAlwaysRebuiltAs114WithoutTint) {
    Equipments eq;
    auto dog = Item(kOtherDog);
    // A metal that would tint another part; the loop below shows that it leaves no colour on the
    // dog.
    dog.materials.insert(13, 25);
    eq.insert(Code(ServerEquipmentType::Dog), dog);
    loader_->LoadModel(eq, 0);
    auto dogParts = Parts(ServerEquipmentType::Dog);
    // The dog spans two roots: element 0 hangs under zelkRoot and element 1 under bodyRoot.
    ASSERT_EQ(dogParts.size(), 2u);
    EXPECT_EQ(dogParts[0]->Parent(), user->zelkRoot.Get());
    EXPECT_EQ(dogParts[1]->Parent(), user->bodyRoot.Get());
    for (auto* part : dogParts) {
        for (auto* r : part->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_FALSE(r->PropertyBlock().HasProperty("_MainColor"));
        }
    }
    EXPECT_EQ(user->zelkSprites.size(), 4u);
    // An empty equipment still shows the dog.
    loader_->LoadModel({}, 0);
    EXPECT_EQ(Parts(ServerEquipmentType::Dog).size(), 2u);
    EXPECT_TRUE(Parts(ServerEquipmentType::Body).empty());
}

// Metals are applied in the order of the metal list, each overwriting the one before, not in the
// order of insertion. Metal 15 is inserted first here and still wins over 13, and the unknown id
// 99 changes nothing.
TEST_F(CharacterModel, MetalsTintInListOrderAndSkipOutlines) {
    auto body = Item(kBody);
    body.materials.insert(15, 25);  // later in the list: wins
    body.materials.insert(13, 7);
    body.materials.insert(99, 50);  // no such metal
    user->SetUserModel(Code(ServerEquipmentType::Body), kBody, &body.materials);
    auto parts = Parts(ServerEquipmentType::Body);
    ASSERT_EQ(parts.size(), 1u);
    const auto* metal15 = Zelk::Common::Manager::DataManager::Instance()->GetMetalColor(15);
    ASSERT_NE(metal15, nullptr);
    int tinted = 0;
    for (auto* r : parts[0]->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const auto& block = r->PropertyBlock();
        if (r->gameObject().Name().find("outline") != std::string::npos) {
            EXPECT_FALSE(block.HasProperty("_MainColor")) << r->gameObject().Name();
            // Outlines are told apart by their object name alone, so a renamed outline would be
            // tinted.
            continue;
        }
        ++tinted;
        // 2.5 comes from metal 15's amount of 25; the alpha isn't limited to 1.
        EXPECT_FLOAT_EQ(block.GetFloat("_MainColorAlpha"), 2.5f);
        EXPECT_FLOAT_EQ(block.GetColor("_MainColor").r, metal15->mainColor.r);
        EXPECT_FLOAT_EQ(block.GetFloat("_DefaultAlpha"), r->color.a);
    }
    // Makes sure the loop met at least one renderer that isn't an outline, as it would otherwise
    // pass without checking a tint.
    EXPECT_GT(tinted, 0);
}

// The group on the root keeps a list of the part renderers below it. No Tick runs between the
// rebuilds, so old renderers have to leave the list during the rebuild itself; waiting for the old
// objects to be destroyed would let the count grow.
TEST_F(CharacterModel, RebuildDropsOldRenderersFromTheRootsGroup) {
    auto* group = user->bodyRoot->GetComponent<RendererGroup>();
    ASSERT_NE(group, nullptr);
    user->SetUserModel(Code(ServerEquipmentType::Body), kBody, nullptr);
    const std::size_t once = group->renderers.size();
    EXPECT_GT(once, 0u);
    for (int i = 0; i < 3; ++i) user->SetUserModel(Code(ServerEquipmentType::Body), kBody, nullptr);
    EXPECT_EQ(group->renderers.size(), once);
}

// An id without a registered type clears the slot and logs the id, rather than leaving the earlier
// addon on show.
TEST_F(CharacterModel, UnknownItemTypeEmptiesItsSlot) {
    user->SetUserModel(Code(ServerEquipmentType::Addon), kAddon, nullptr);
    EXPECT_EQ(Parts(ServerEquipmentType::Addon).size(), 1u);
    engine::LogCapture log;
    user->SetUserModel(Code(ServerEquipmentType::Addon), 4242, nullptr);
    EXPECT_TRUE(Parts(ServerEquipmentType::Addon).empty());
    EXPECT_TRUE(log.Contains("unknown item type 4242"));
}

// The direction (1, 1) is an aim of 45 degrees. The arm takes all of it, the body 15 and the dog
// 25. With the second argument true the turn is complete after one call, with no smoothing.
TEST_F(CharacterModel, RotatePartsImmediately) {
    user->RotateParts({1, 1, 0}, true);
    auto angle = [](engine::GameObject* o) {
        const glm::quat q = engine::Transform::Of(*o).localRotation;
        // Recovers the angle from a turn about z alone, where z is the sine and w the cosine of
        // half the angle: 0.3827 and 0.9239 give 45.
        return glm::degrees(2.0f * std::atan2(q.z, q.w));
    };
    EXPECT_NEAR(angle(user->zelkRoot.Get()), 25, 1e-3f);
    EXPECT_NEAR(angle(user->bodyRoot.Get()), 15, 1e-3f);
    EXPECT_NEAR(angle(user->l_upper_armRoot.Get()), 45, 1e-3f);
    EXPECT_NEAR(engine::Transform::Of(user->gameObject()).EulerAngles().y, 0, 1e-3f);
    const glm::quat dogQ = AimRotation(25);
    // The dog and arm roots move as they turn: their positions are computed from the same
    // rotation, so the two must be set together.
    EXPECT_EQ(engine::Transform::Of(*user->zelkRoot).localPosition, ZelkRootPosition(dogQ));
    EXPECT_EQ(engine::Transform::Of(*user->l_upper_armRoot).localPosition, ArmRootPosition(AimRotation(45)));

    // Aiming left turns the whole user by 180 degrees about y, so the part angles are 0 rather
    // than 180.
    user->RotateParts({-1, 0, 0}, true);
    EXPECT_NEAR(engine::Transform::Of(user->gameObject()).EulerAngles().y, 180, 1e-3f);
    EXPECT_NEAR(angle(user->zelkRoot.Get()), 0, 1e-3f);
    EXPECT_NEAR(angle(user->bodyRoot.Get()), 0, 1e-3f);
    EXPECT_NEAR(angle(user->l_upper_armRoot.Get()), 0, 1e-3f);
}

TEST_F(CharacterModel, AimNeverAccumulatesOnTheAnimatedPose) {
    Equipments eq;
    eq.insert(Code(ServerEquipmentType::Body), Item(kBody));
    loader_->LoadModel(eq, 0);
    user->ResetRotate();
    // Each round lets the animator pose the body, then applies the aim on top. If the aim were
    // added to its own earlier result, 200 rounds would carry the body far past 15 degrees; the
    // half degree of tolerance is for the smoothing.
    for (int i = 0; i < 200; ++i) {
        engine::Engine::Tick(0.016);
        user->RotateParts({1, 1, 0}, false);
    }
    const glm::quat body = engine::Transform::Of(*user->bodyRoot).localRotation;
    // The smoothed aim reaches 15 degrees; the idle clip's own tilt is zero.
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(body.z, body.w)), 15, 0.5f);
}

TEST_F(CharacterModel, RenderTextureFollowsOnlyTheSignedInPlayersEquipment) {
    auto session = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
    session->id = 77;
    SessionManager::Instance()->SetSession(session);

    auto* stageObject = engine::Resources::Instantiate("Prefabs/CharacterRenderTexture");
    auto* stage = stageObject->GetComponent<CharacterRenderTexture>();
    Equipments eq;
    eq.insert(Code(ServerEquipmentType::Body), Item(kBody));
    // Rendered for player 78 while 77 is signed in, so the first notification must leave this
    // model alone.
    auto texture = stage->Render(78, eq, 0);
    ASSERT_NE(texture, nullptr);
    auto* model = stage->userController.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(engine::Transform::Of(model->gameObject()).localPosition, glm::vec3(-0.25f, 0, 0));
    EXPECT_EQ(engine::Transform::Of(model->gameObject()).layer, engine::Layers::kRenderTexture);
    engine::Engine::Tick(0.02);  // starts observing

    // Only an addon goes into the session's equipment, so a rebuild from it can be told from the
    // body-only set given to Render.
    session->itemEquipments.insert(Code(ServerEquipmentType::Addon), Item(kAddon));
    auto hub = Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::Int64ResponseData>>::GetInstance();
    auto pushed = std::make_shared<std::vector<Quorlo::Network::Data::Int64ResponseData>>();
    hub->Notify(100301, pushed);
    auto addons = model->partsDic[ServerEquipmentType::Addon];
    EXPECT_TRUE(addons.empty()) << "another player's model stays";

    // The same notification now concerns the signed-in player. The addon appears and the body
    // goes, because the rebuild uses the session's set and doesn't merge it with the one rendered
    // before.
    stage->userId = 77;
    hub->Notify(100301, pushed);
    ASSERT_EQ(model->partsDic[ServerEquipmentType::Addon].size(), 1u);
    EXPECT_TRUE(model->partsDic[ServerEquipmentType::Body].empty()) << "rebuilt from the session's equipment";
}

TEST_F(CharacterModel, MechaOnlyHidesTheDog) {
    auto* stage = engine::Resources::Instantiate("Prefabs/CharacterRenderTexture")->GetComponent<CharacterRenderTexture>();
    stage->RenderMechaOnly(1, {}, 0);
    auto* model = stage->userController.Get();
    ASSERT_NE(model, nullptr);
    // This model stands at the centre, whereas Render shifts it by -0.25 in x.
    EXPECT_EQ(engine::Transform::Of(model->gameObject()).localPosition, glm::vec3(0));
    for (auto& part : model->partsDic[ServerEquipmentType::Dog]) EXPECT_FALSE(part->ActiveSelf());
}

TEST_F(CharacterModel, FaceIndexShowsThatFaceOnTheDog) {
    loader_->LoadModel({}, 0);
    ASSERT_EQ(user->zelkSprites.size(), 4u);
    auto* faces = user->gameObject().GetComponent<AnimatorEventController>();
    ASSERT_NE(faces, nullptr);
    // Element 0 is the part under zelkRoot, the one that shows the face.
    auto* face = Parts(ServerEquipmentType::Dog)[0]->GetComponentInChildren<engine::SpriteRenderer>(true);
    // Setting the index alone doesn't change the sprite; the next Tick applies it and brings
    // prevIndex level with it.
    faces->index = 2;
    engine::Engine::Tick(0.016);
    EXPECT_EQ(faces->prevIndex, faces->index);
    // Uses the index as it stands after the Tick, so face and index are compared at the same
    // moment.
    EXPECT_EQ(face->sprite.key, user->zelkSprites[static_cast<std::size_t>(faces->index)].key);
    user->SetZelkSpriteActive(3);
    EXPECT_EQ(face->sprite.key, user->zelkSprites[3].key);
    // With four sprites the valid indices are 0 to 3; 9 is ignored, so the face chosen just before
    // stays.
    user->SetZelkSpriteActive(9);  // out of range: unchanged
    EXPECT_EQ(face->sprite.key, user->zelkSprites[3].key);
}

// The plate is made when the behaviour is entered, so the scene UI with its world canvas, the
// member data and the user's position all have to be set before the add.
TEST_F(CharacterModel, NamePlateFollowsThePlayerOnTheWorldCanvas) {
    auto& hudObject = engine::GameObject::Create("PlaySceneUI");
    auto& hud = hudObject.AddComponent<Zelk::Scene::Play::Controller::PlaySceneUIController>();
    hud.worldCanvas = &engine::GameObject::Create("World Canvas");
    user->userRoomMemberData = std::make_shared<Zelk::Network::Data::ZelkUserRoomMemberData>();
    // The behaviour from SetUp has to go first: adding a type that is already present returns the
    // old instance without entering it, and no plate would be made.
    user->RemoveBehaviour(*loader_);
    user->SetPosition({4, 6, 0});
    auto fresh = user->AddBehaviour<LoadUserModelBehaviour>({glm::vec3(0.0f)});
    engine::GameObject* plate = user->CharacterHud.Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Parent(), hud.worldCanvas.Get());
    // The plate hangs 1.5 above the user: 6 + 1.5 = 7.5.
    EXPECT_EQ(engine::Transform::Of(*plate).Position(), glm::vec3(4, 7.5f, 0));
    // Entering with a position builds the model once, not a second time for the plate.
    EXPECT_EQ(fresh->builds, 1);
}
