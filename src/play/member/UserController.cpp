/*
 * Builds a player's model slot by slot and turns it toward the aim. SetUserModel empties a slot,
 * has InstantiateParts create each part under its root, then tints the result. The parts are
 * recorded in partsDic and their animators in SubAnimators, and the trigger, face, visibility and
 * teardown methods work from those maps. Aiming is separate: RotateParts flips the whole object
 * left or right and lets RotateRoot ease three bones toward the direction, with the eased
 * rotations kept between frames.
 */
#include "play/member/UserController.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/character/DogFaces.hpp"
#include "play/character/RendererGroup.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"

using Zelk::ServerEquipmentType;
using Zelk::Scene::Play::PartRoot;

namespace {

// An unknown item type gives an empty string instead of an error.
std::string EquipmentResource(int itemTypeId) {
    auto type = Zelk::Common::Extension::ZelkExtension::ToItemType(itemTypeId);
    return type ? type->equipmentResource : std::string{};
}

// Building, tinting and destroying all reach the maps through this key. SetUserModel passes an
// already mapped key on to methods that map it again, so PartsKey has to return its own results
// unchanged, or parts would be stored under one key and looked up under another.
ServerEquipmentType Key(int partsType) {
    return Zelk::Scene::Play::PartsKey(static_cast<ServerEquipmentType>(partsType));
}

}  // namespace

// The pivots stay empty when the model has no FXRoot; Foot is searched for under FXRoot, not under
// the whole model.
void UserController::Awake() {
    CharacterController::Awake();
    if (engine::GameObject* model = ModelRoot()) {
        if (engine::GameObject* fx = model->Find("FXRoot")) {
            FXPivot = fx;
            FootPivot = fx->Find("Foot");
        }
    }
}

void UserController::LateUpdate() {
    CharacterController::LateUpdate();
    // Without a muzzle the last position is kept, not reset.
    if (engine::GameObject* m = muzzle.Get()) muzzlePosition = engine::Transform::Of(*m).Position();
}

// Gives null for a root that is not set or a kind not listed; InstantiateParts then refuses to
// create the part.
engine::GameObject* UserController::RootOf(PartRoot root) const {
    switch (root) {
        case PartRoot::Zelk: return zelkRoot.Get();
        case PartRoot::Weapon: return weaponRoot.Get();
        case PartRoot::Body: return bodyRoot.Get();
        case PartRoot::LeftUpperArm: return l_upper_armRoot.Get();
        case PartRoot::LeftLowerArm: return l_lower_armRoot.Get();
        case PartRoot::RightUpperArm: return r_upper_armRoot.Get();
        case PartRoot::RightLowerArm: return r_lower_armRoot.Get();
        case PartRoot::LeftLeg: return l_LegRoot.Get();
        case PartRoot::RightLeg: return r_LegRoot.Get();
        case PartRoot::Track: return trackRoot.Get();
        case PartRoot::Addon: return addonRoot.Get();
    }
    return nullptr;
}

std::string UserController::GetPrefabPath(int partsType, int itemTypeId, int partsNumber) const {
    return Zelk::Scene::Play::PartTemplatePath(partsType, EquipmentResource(itemTypeId), partsNumber);
}

void UserController::SetUserModel(int partsType, int itemTypeId, const Materials* properties) {
    const ServerEquipmentType key = Key(partsType);
    const int code = static_cast<int>(key);
    // The old parts go before the checks below, so a bad slot or item type leaves the slot empty
    // rather than showing the previous item.
    DestroyParts(code);
    if (!Zelk::Scene::Play::ClientSlotOf(code)) {
        spdlog::warn("UserController: no equipment slot {}", partsType);
        return;
    }
    if (!Zelk::Common::Extension::ZelkExtension::ToItemType(itemTypeId)) {
        // An unknown item type leaves its slot empty.
        spdlog::warn("UserController: unknown item type {} for slot {}", itemTypeId, code);
        return;
    }
    // BuildSlotParts picks the parts and their roots; the callback creates one part and reports
    // whether that worked.
    auto build = Zelk::Scene::Play::BuildSlotParts(
        key, [&](int part, PartRoot root) { return InstantiateParts(code, itemTypeId, part, RootOf(root)); });
    // These are overwritten only when the build supplies a value, so rebuilding another slot keeps
    // the current weapon type and track flag.
    if (build.weaponType) weaponType = *build.weaponType;
    if (build.isTrack) isTrack = *build.isTrack;

    if (properties == nullptr) return;
    auto* data = Zelk::Common::Manager::DataManager::Instance();
    if (data == nullptr || !data->MetalColors()) return;
    auto parts = partsDic.find(key);
    if (parts == partsDic.end()) return;
    // Each tint is written to all parts of the slot. Since SetMaterial sets the same five
    // properties every time, the last tint in the list decides the look when there are several.
    for (const auto& tint : Zelk::Scene::Play::TintsFor(*data->MetalColors(), *properties)) {
        for (auto& part : parts->second) {
            if (engine::GameObject* object = part.Get()) SetMaterial(*object, *tint.color, tint.alpha);
        }
    }
}

bool UserController::InstantiateParts(int partsType, int itemTypeId, int partsNumber, engine::GameObject* parent) {
    const ServerEquipmentType key = Key(partsType);
    // The face sprites are loaded once per dog, with its part 0, in path order;
    // SetZelkSpriteActive indexes this list. This happens before the template check, so the list
    // is replaced even if the part itself cannot be created.
    if (key == ServerEquipmentType::Dog && partsNumber == 0) {
        zelkSprites.clear();
        auto paths = Zelk::Scene::Play::FaceSpritePaths(EquipmentResource(itemTypeId));
        for (std::size_t i = 0; i < paths.size(); ++i) {
            zelkSprites.push_back(Zelk::Scene::Play::LoadFaceSprite(paths[i], static_cast<int>(i)));
        }
    }
    const std::string path = GetPrefabPath(partsType, itemTypeId, partsNumber);
    if (path.empty() || !engine::Resources::HasTemplate(path)) {
        spdlog::warn("{} can't found", path);
        return false;
    }
    auto prefab = engine::Resources::LoadTemplate(path);
    if (!prefab || parent == nullptr) {
        spdlog::warn("{} can't found", path);
        return false;
    }
    engine::GameObject& part = prefab->Instantiate(parent);
    auto renderers = part.GetComponentsInChildren<engine::SpriteRenderer>(true);
    // The parent's group has to know the new renderers; DestroyParts takes the same ones out
    // again.
    if (auto* group = parent->GetComponent<RendererGroup>()) {
        for (auto* r : renderers) group->Add(r);
    }
    // A slot can hold several parts, so each one is appended; SetZelkSpriteActive relies on the
    // first entry being the first part created.
    partsDic[key].emplace_back(&part);
    // There is one animator per slot: if several parts have one, the last created is the one
    // SetTrigger reaches.
    if (auto* animator = part.GetComponent<engine::Animator>()) SubAnimators[key] = animator;
    if (key == ServerEquipmentType::Weapon) {
        // A weapon part without a muzzlePos child clears the handle, so with several weapon parts
        // the last one created decides the muzzle.
        muzzle = part.Find("muzzlePos");
        MuzzleFlash = nullptr;
        if (engine::GameObject* m = muzzle.Get()) {
            if (engine::GameObject* flash = m->Find("muzzleFlash")) MuzzleFlash = flash->GetComponent<engine::ParticleEmitter>();
            // Set at once so the position is right before the next LateUpdate refreshes it.
            muzzlePosition = engine::Transform::Of(*m).Position();
        }
    }
    // Copies the sprite's texture and alpha into the property block for materials that declare
    // _DefaultAlpha. The current block is read first so its other properties survive the write.
    for (auto* r : renderers) {
        const engine::Material* material = r->sharedMaterial.get();
        if (material == nullptr || !material->HasProperty("_DefaultAlpha")) continue;
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        block.SetTexture("_MainTex", r->sprite.key);
        block.SetFloat("_DefaultAlpha", r->color.a);
        r->SetPropertyBlock(block);
    }
    return true;
}

void UserController::DestroyParts(int partsType) {
    const ServerEquipmentType key = Key(partsType);
    auto it = partsDic.find(key);
    if (it != partsDic.end()) {
        for (auto& handle : it->second) {
            engine::GameObject* part = handle.Get();
            // The part may already have been destroyed elsewhere, in which case its handle is
            // empty.
            if (part == nullptr) continue;
            std::vector<engine::Renderer*> gone;
            for (auto* r : part->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                if (r->gameObject().Name().find("_outline") == std::string::npos) r->SetPropertyBlock({});
                // Outline renderers keep their property block but are still collected, because
                // InstantiateParts added every renderer to the group.
                gone.push_back(r);
            }
            // The root's group forgets the renderers, so it does not grow with every rebuild.
            if (engine::GameObject* parent = part->Parent()) {
                if (auto* group = parent->GetComponent<RendererGroup>()) group->Remove(gone);
            }
            engine::Destroy(*part);
        }
        // The map entry stays with an empty list, which is why SetZelkSpriteActive tests for
        // emptiness as well as for a missing key.
        it->second.clear();
    }
    SubAnimators.erase(key);
    if (key == ServerEquipmentType::Weapon) {
        // With the muzzle gone, LateUpdate stops moving muzzlePosition and ActiveMuzzleFlash does
        // nothing.
        muzzle = nullptr;
        MuzzleFlash = nullptr;
    }
}

// Writes the metal's colours to each renderer except outlines. Reading the block first keeps the
// _MainTex and _DefaultAlpha values that InstantiateParts put there.
void UserController::SetMaterial(engine::GameObject& part, const Zelk::Common::Manager::MetalColor& color, float alpha) {
    auto rgba = [](const engine::Color& c) { return engine::Rgba{c.r, c.g, c.b, c.a}; };
    for (auto* r : part.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (r->gameObject().Name().find("outline") != std::string::npos) continue;
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        block.SetColor("_BaseColor", rgba(color.baseColor));
        block.SetColor("_MainColor", rgba(color.mainColor));
        block.SetFloat("_MainColorAlpha", alpha);
        block.SetColor("_SubColor1", rgba(color.subColor1));
        block.SetColor("_SubColor2", rgba(color.subColor2));
        r->SetPropertyBlock(block);
    }
}

void UserController::SetTrigger(const std::string& name) {
    if (auto* animator = Animator()) animator->SetTrigger(name);
    for (auto& [key, sub] : SubAnimators) {
        if (auto* a = sub.Get()) a->SetTrigger(name);
    }
}

void UserController::ActiveMuzzleFlash() {
    if (auto* flash = MuzzleFlash.Get()) flash->Play();
}

void UserController::SetZelkSpriteActive(int index) {
    // The negative test must come before the cast, which would turn -1 into a huge index. An index
    // outside the list leaves the face as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= zelkSprites.size()) return;
    auto it = partsDic.find(ServerEquipmentType::Dog);
    if (it == partsDic.end() || it->second.empty()) return;
    engine::GameObject* dog = it->second.front().Get();
    if (dog == nullptr) return;
    if (auto* r = dog->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        r->sprite = zelkSprites[static_cast<std::size_t>(index)];
    }
}

void UserController::DogSetActive(bool value) {
    auto it = partsDic.find(ServerEquipmentType::Dog);
    if (it == partsDic.end()) return;
    for (auto& part : it->second) {
        if (auto* object = part.Get()) object->SetActive(value);
    }
}

// Eases `stored` toward the aim rotation and applies it to the bone. In the normal mode it
// multiplies onto the bone's current rotation, so it needs a freshly animated pose each time; a
// second call on the same pose would add the turn twice.
void UserController::RotateRoot(engine::GameObject* root, glm::quat& stored, glm::vec3 direction, float lo, float hi,
                                float speed, float firstSmoothing, bool smoothTwice, bool isImmediately) {
    const glm::quat q = Zelk::Scene::Play::AimRotation(Zelk::Scene::Play::AimAngle(direction, lo, hi));
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    auto slerp = [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); };
    // The first slerp shortens the step and the second scales it by time. With speed 20, a frame
    // of 0.02 s and firstSmoothing 0.05, the step is 0.05 * 0.4 = 0.02 of the remaining way. The
    // clamp limits even a very long frame to firstSmoothing of the way.
    if (smoothTwice) {
        stored = slerp(stored, slerp(stored, q, firstSmoothing), speed * dt);
    } else {
        stored = slerp(stored, q, speed * dt);
    }
    // `stored` has already advanced, so the easing goes on even while the root is missing.
    if (root == nullptr) return;
    auto& t = engine::Transform::Of(*root);
    // Immediate mode replaces the animated pose and discards the easing above; setting `stored`
    // makes later eased frames start from this rotation.
    if (isImmediately) {
        t.localRotation = q;
        stored = q;
    } else {
        // The animator wrote this bone's pose this frame; the aim lies on top of it.
        t.localRotation = t.localRotation * stored;
    }
    // These two roots also shift with the aim. The position comes from the target q, not from the
    // eased rotation, so it reaches its place at once.
    if (root == zelkRoot.Get()) t.localPosition = Zelk::Scene::Play::ZelkRootPosition(q);
    if (root == l_upper_armRoot.Get()) t.localPosition = Zelk::Scene::Play::ArmRootPosition(q);
}

void UserController::RotateParts(glm::vec3 direction, bool isImmediately) {
    // Facing left is a half turn about the Y axis; a direction with x = 0 counts as facing right.
    engine::Transform::Of(gameObject()).localRotation =
        glm::angleAxis(glm::radians(direction.x < 0 ? 180.0f : 0.0f), glm::vec3{0.0f, 1.0f, 0.0f});
    // While unclamped, the three ease at about 1, 2 and 10 times the frame time (20 * 0.05, 20 *
    // 0.1 and plain 10), so the arm follows the aim fastest. The arm's 0 is unused because it is
    // not smoothed twice.
    RotateRoot(zelkRoot.Get(), zelkRotation, direction, -15, 25, 20, zelkRotateinterpolation, true, isImmediately);
    RotateRoot(bodyRoot.Get(), bodyRotation, direction, -15, 15, 20, bodyRotateinterpolation, true, isImmediately);
    RotateRoot(l_upper_armRoot.Get(), armRotation, direction, -1000, 1000, 10, 0, false, isImmediately);
}

// Keeps only the side the player faces: an aim of (-0.6, 0.8, 0) becomes (-1, 0, 0). The rotations
// are cleared first so that one whose root is missing does not ease on from an old value.
void UserController::ResetRotate() {
    aimDirection = aimDirection.x >= 0 ? glm::vec3{1, 0, 0} : glm::vec3{-1, 0, 0};
    zelkRotation = bodyRotation = armRotation = glm::quat{1, 0, 0, 0};
    RotateParts(aimDirection, true);
}

glm::vec3 UserController::getCurrentRotationDirection() const {
    auto* room = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
    if (room == nullptr || !room->IsMyIndex(gameIndex)) return RoomMemberController::getCurrentRotationDirection();
    // Only an exact zero vector is skipped, and the chosen one is returned at its own length.
    // movingDirection starts as (1, 0, 0), so the final fallback is reached only after it has been
    // set to zero.
    for (const glm::vec3& d : {aimDirection, autoAimDirection, movingDirection}) {
        if (d != glm::vec3{0.0f}) return d;
    }
    return {1, 0, 0};
}

// Compares account ids, unlike getCurrentRotationDirection, which asks the room about the game
// index. It is false while either record is missing.
bool UserController::isPlayingUser() const {
    auto* session = ::SessionManager::Instance();
    return session != nullptr && session->Session() && userRoomMemberData &&
           session->Session()->id == userRoomMemberData->id;
}

// True means the request was handed to the effect behaviour, not that an effect appeared; false
// means the player has no such behaviour.
bool UserController::InstantiateFX(::CharacterFXPath path) {
    auto fx = GetBehaviour<Zelk::Scene::Play::Behaviour::FXLoadBehaviour>();
    if (!fx) return false;
    fx->InstantiateFX(path);
    return true;
}
