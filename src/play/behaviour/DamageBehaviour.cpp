/*
 * Turns a damage record into a floating number on the world canvas and a short sprite animation on
 * the character. Enter stores the character and goes through Refresh, which keeps the record in
 * `damageData` and then runs Anim_HpText and Anim_Hit, both of which read it from there. Anim_Hit
 * picks a blink of the alpha for a user and a flash for a monster that survives the hit.
 * NumberHeight is static because the name plate uses the same height.
 */
#include "play/behaviour/DamageBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/HpAnimatedText.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

constexpr const char* kDefaultAlpha = "_DefaultAlpha";
constexpr const char* kHitAlpha = "_HitAlpha";
const engine::Rgba kFlashRed{1.0f, 76 / 255.0f, 76 / 255.0f, 1.0f};

// Null when there is no UI controller in the scene; the number is then instantiated without a
// parent.
engine::GameObject* WorldCanvas() {
    auto* hud = engine::FindFirstObjectOfType<Controller::PlaySceneUIController>();
    return hud != nullptr ? hud->WorldCanvasTransform() : nullptr;
}

engine::Tween FloatTo(engine::Component& owner, std::function<float()> get, std::function<void(float)> set, float to, double s) {
    return engine::To<float>(owner, std::move(get), std::move(set), to, s);
}

}  // namespace

void DamageBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    sequence = engine::NewSequence();
    // Must be set before Refresh, which finds the character through this handle.
    character_ = dynamic_cast<CharacterController*>(&root);
    Refresh(data);
}

void DamageBehaviour::Refresh(const Base::BehaviourData& data) {
    // A new sequence each time; the previous one runs on to its end.
    sequence = engine::NewSequence();
    const auto* record = Base::DataAt<std::shared_ptr<Rpg::Network::Data::DamageData>>(data, Data::DamageData, "DamageBehaviour");
    if (record == nullptr || !*record) return;
    // Stored before the two Anim_ calls, which take no arguments and read the record from this
    // field.
    damageData = *record;
    ++shown;
    if (CharacterController* character = character_.Get()) sequence.SetLink(*character);
    Anim_HpText();
    Anim_Hit();
}

// Reaches just the newest sequence, because Refresh replaces the member at each damage.
void DamageBehaviour::AnimStop() { sequence.Complete(); }

float DamageBehaviour::NumberHeight(CharacterController& character) {
    auto* monster = dynamic_cast<MonsterController*>(&character);
    if (monster == nullptr) return kDefaultHeight;
    // A monster without a record gets the default height with no log entry; an unknown type id is
    // logged below.
    if (!monster->monsterRoomMemberData) return kDefaultHeight;
    auto type = Zelk::Common::Extension::ZelkExtension::ToMonsterType(monster->monsterRoomMemberData->monsterTypeId);
    if (!type) {
        spdlog::warn("[DamageBehaviour] unknown monster type {}", monster->monsterRoomMemberData->monsterTypeId);
        return kDefaultHeight;
    }
    return type->resourceHeight;
}

void DamageBehaviour::Anim_HpText() {
    CharacterController* character = character_.Get();
    if (character == nullptr || !damageData) return;
    engine::GameObject* number = engine::Resources::Instantiate(UI::HpAnimatedText::kPrefabPath, WorldCanvas());
    if (number == nullptr) return;
    auto* text = number->GetComponent<UI::HpAnimatedText>();
    if (text == nullptr) return;
    const glm::vec3 at = character->Position();
    // A character at y = 1 with the default height gets its number at y = 3.5. There is no test
    // for zero damage here, so a hit of 0 shows a number too.
    text->Init(damageData->damage, at.x, at.y + NumberHeight(*character), damageData->isCritical);
}

void DamageBehaviour::Anim_Hit() {
    // A hit of 0 causes no blink or flash, though its number has been shown.
    if (!damageData || damageData->damage == 0) return;
    CharacterController* character = character_.Get();
    if (character == nullptr) return;
    if (dynamic_cast<UserController*>(character) != nullptr) {
        BlinkPlayer();
    } else if (auto* monster = dynamic_cast<MonsterController*>(character)) {
        // Treats `hp` as the value before this hit: with 30 hp, damage of 20 leaves 10 and
        // flashes, while damage of 30 leaves 0 and does not.
        if (monster->monsterRoomMemberData && monster->monsterRoomMemberData->hp - damageData->damage > 0) FlashMonster();
    }
}

// Each sprite back to its own stored alpha after four quarter-second fades.
void DamageBehaviour::BlinkPlayer() {
    CharacterController* character = character_.Get();
    for (engine::SpriteRenderer* sprite : character->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Sprites whose material has no default alpha are left out, as there would be no stored
        // value to return to.
        if (!sprite->sharedMaterial || !sprite->sharedMaterial->HasFloat(kDefaultAlpha)) continue;
        engine::MaterialPropertyBlock block;
        sprite->GetPropertyBlock(block);
        // A value in the renderer's property block overrides the one in the shared material.
        // Reading the stored alpha and not the present colour lets a blink that starts during
        // another still end at the right value.
        const float a = block.HasFloat(kDefaultAlpha) ? block.GetFloat(kDefaultAlpha) : sprite->sharedMaterial->GetFloat(kDefaultAlpha);
        auto get = [sprite] { return sprite->color.a; };
        auto set = [sprite](float v) { sprite->color.a = v; };
        auto blink = engine::NewSequence();
        blink.SetLink(*sprite);
        // A stored alpha of 0.8 runs through 0.2, 0.4, 0.2 and back to 0.8, one second in total.
        for (float factor : {0.25f, 0.5f, 0.25f, 1.0f}) blink.Append(FloatTo(*sprite, get, set, a * factor, 0.25));
        // Inserted at time 0, so that all sprites blink together and not one after another.
        sequence.Insert(0, blink);
    }
}

void DamageBehaviour::FlashMonster() {
    CharacterController* character = character_.Get();
    // The scaling acts on the character's root transform, not on the single sprite.
    engine::Transform& place = engine::Transform::Of(character->gameObject());
    for (engine::SpriteRenderer* sprite : character->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        auto flash = engine::NewSequence();
        flash.SetLink(*sprite);
        // A material with a hit alpha flashes through that property and a scale pulse; other
        // sprites are tinted instead.
        if (sprite->sharedMaterial && sprite->sharedMaterial->HasFloat(kHitAlpha)) {
            // Animating the renderer's own material keeps the flash off other renderers that use
            // the same shared one.
            engine::Material& own = sprite->material();  // made once, kept by the renderer
            auto get = [&own] { return own.GetFloat(kHitAlpha); };
            auto set = [&own](float v) { own.SetFloat(kHitAlpha, v); };
            // The scale's z stays 1 so the transform keeps an inverse.
            auto scaleTo = [&place, character](float s, double seconds) {
                return engine::To<engine::Vector2>(
                    *character, [&place] { return engine::Vector2{place.localScale.x, place.localScale.y}; },
                    [&place](engine::Vector2 v) { place.localScale = {v.x, v.y, 1.0f}; }, engine::Vector2{s, s}, seconds);
            };
            // Hit alpha rises to 1 in 0.15 s while the scale reaches 1.2 in 0.1 s; then both go
            // back together in 0.25 s, 0.4 s overall. The scale ends at 1 whatever it was before.
            flash.Append(FloatTo(*sprite, get, set, 1, 0.15).SetEase(engine::Ease::OutQuint))
                .Join(scaleTo(1.2f, 0.1).SetEase(engine::Ease::OutQuint))
                .Append(FloatTo(*sprite, get, set, 0, 0.25))
                .Join(scaleTo(1.0f, 0.25));
        } else {
            auto tint = [sprite](const engine::Rgba& to, double seconds) {
                return engine::To<engine::Color>(
                    *sprite, [sprite] { return engine::Color{sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a}; },
                    [sprite](engine::Color c) { sprite->color = {c.r, c.g, c.b, c.a}; }, engine::Color{to.r, to.g, to.b, to.a},
                    seconds);
            };
            // Red in 0.075 s, then 0.225 s to a default-constructed Rgba, 0.3 s in all; the colour
            // before the flash is not remembered.
            flash.Append(tint(kFlashRed, 0.075)).Append(tint(engine::Rgba{}, 0.225));
        }
    }
}

}  // namespace Zelk::Scene::Play::Behaviour
