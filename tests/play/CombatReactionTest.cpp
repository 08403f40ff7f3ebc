// The damage reaction (numbers, blink, flash) and the speech balloon over a character.
#include <memory>
#include <string>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "play/behaviour/CharacterChatBehaviour.hpp"
#include "play/behaviour/DamageBehaviour.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/ChatBalloon.hpp"
#include "play/ui/HpAnimatedText.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;
using Zelk::Scene::Play::UI::ChatBalloon;
using Zelk::Scene::Play::UI::HpAnimatedText;

// Runs many short frames, so that animations pass through their intermediate states. The 1e-9
// keeps accumulated rounding from adding a frame: 0.3 s is 30 ticks.
void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.01) engine::Engine::Tick(0.01);
}

class CombatReactionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Floating numbers and balloons are created under this canvas and searched for there, so
        // it is set before anything is pushed.
        hud->worldCanvas = &engine::GameObject::Create("World Canvas");
        InstallMetaData();
        auto room = Room(5, 1);
        room->userList = {User(1, "me"), User(2, "Bob")};
        room->monsterList = {Monster(10, 1)};
        // The push creates the members, so the registry lookups have to come after it.
        Push(10001, room);
        me = registry->GetMember<UserController>(1);
        monster = registry->GetMember<MonsterController>(10);
        ASSERT_NE(me, nullptr);
        ASSERT_NE(monster, nullptr);
    }

    // Adds a sprite with a material of its own. A null property leaves that material without it,
    // which is how the tests make a sprite that the reaction must treat differently.
    engine::SpriteRenderer& Sprite(engine::GameObject& parent, const char* property, float value) {
        auto& sprite = engine::GameObject::Create("Sprite", &parent).AddComponent<engine::SpriteRenderer>();
        auto material = std::make_shared<engine::Material>();
        if (property != nullptr) material->SetFloat(property, value);
        sprite.sharedMaterial = material;
        return sprite;
    }

    void Damage(int index, int damage, bool critical = false) {
        auto d = std::make_shared<D::DamageData>();
        d->gameIndex = index;
        d->damage = damage;
        d->isCritical = critical;
        Push(100047, d);
    }

    std::vector<HpAnimatedText*> Numbers() { return hud->worldCanvas->GetComponentsInChildren<HpAnimatedText>(); }

    UserController* me = nullptr;
    MonsterController* monster = nullptr;
};

TEST_F(CombatReactionTest, EveryDamageFloatsANumberAndZeroIsAMissWithoutBlink) {
    auto& sprite = Sprite(me->gameObject(), "_DefaultAlpha", 0.8f);
    engine::MaterialPropertyBlock block;
    block.SetFloat("_DefaultAlpha", 0.8f);
    sprite.SetPropertyBlock(block);
    sprite.color.a = 0.8f;
    Damage(1, 0);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0]->text->text(), "MISS");
    // Read before any time passes, because the number floats away from its start 2.5 units above
    // the character.
    EXPECT_NEAR(engine::Transform::Of(Numbers()[0]->gameObject()).Position().y, me->Position().y + 2.5f, 1e-4);
    Advance(0.3);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f) << "no blink for a miss";
    Damage(1, 12, true);
    EXPECT_EQ(Numbers().size(), 2u);
}

TEST_F(CombatReactionTest, APlayerBlinksBackToEachSpritesOwnAlpha) {
    auto& faint = Sprite(me->gameObject(), "_DefaultAlpha", 1);
    auto& plain = Sprite(me->gameObject(), nullptr, 0);
    engine::MaterialPropertyBlock block;
    // The block's 0.6 differs from the material's 1, so a return to 0.6 shows that the block's
    // value is the one restored.
    block.SetFloat("_DefaultAlpha", 0.6f);
    faint.SetPropertyBlock(block);
    faint.color.a = 0.6f;
    Damage(1, 20);
    // At this point the blink is near its low of 0.15; the further second below is enough for it
    // to end.
    Advance(0.26);
    EXPECT_NEAR(faint.color.a, 0.15f, 0.02f);
    EXPECT_FLOAT_EQ(plain.color.a, 1) << "a sprite without _DefaultAlpha is left alone";
    Advance(1.0);
    EXPECT_FLOAT_EQ(faint.color.a, 0.6f);
}

// A sprite whose material has _HitAlpha flashes through that property; one without it is tinted
// through its colour, seen here as a drop in green.
TEST_F(CombatReactionTest, AMonsterFlashesExceptOnTheKillingHit) {
    auto& hit = Sprite(monster->gameObject(), "_HitAlpha", 0);
    auto& tinted = Sprite(monster->gameObject(), nullptr, 0);
    // The flash depends on this value being greater than the damage. A damage push does not lower
    // it: after two hits of 20 it is still 50, so a hit of exactly 50 is the killing one.
    monster->monsterRoomMemberData->hp = 50;
    Damage(10, 20);
    Advance(0.1);
    EXPECT_TRUE(hit.HasOwnMaterial());
    EXPECT_GT(hit.material().GetFloat("_HitAlpha"), 0.5f);
    // Writing to the shared material would make every sprite that uses it flash, so the renderer
    // must switch to its own copy.
    EXPECT_FLOAT_EQ(hit.sharedMaterial->GetFloat("_HitAlpha"), 0) << "the shared material is not touched";
    EXPECT_LT(tinted.color.g, 0.6f);
    EXPECT_FLOAT_EQ(engine::Transform::Of(monster->gameObject()).localScale.z, 1);
    const engine::Material* own = &hit.material();
    Advance(0.5);
    EXPECT_FLOAT_EQ(hit.material().GetFloat("_HitAlpha"), 0);
    EXPECT_FLOAT_EQ(tinted.color.g, 1);
    EXPECT_FLOAT_EQ(engine::Transform::Of(monster->gameObject()).localScale.x, 1);

    Damage(10, 20);  // a second hit reuses the renderer's material
    EXPECT_EQ(&hit.material(), own);

    // Lets the second flash fade first; a remainder of it would look like a flash from the killing
    // hit.
    Advance(0.5);
    Damage(10, 50);  // hp 50 - 50: the killing hit
    Advance(0.05);
    EXPECT_FLOAT_EQ(hit.material().GetFloat("_HitAlpha"), 0);
    EXPECT_FLOAT_EQ(tinted.color.g, 1);
    // The killing hit skips the flash but still adds its number, and the first number is still
    // present 1.15 s after its hit.
    EXPECT_EQ(Numbers().size(), 3u);
}

TEST_F(CombatReactionTest, AMonsterDestroyedMidFlashStopsEverything) {
    Sprite(monster->gameObject(), "_HitAlpha", 0);
    monster->monsterRoomMemberData->hp = 50;
    Damage(10, 5);
    // The flash is still running here, since it is visible at 0.1 s in the test above. Destroying
    // the monster now leaves unfinished work without a target, and the 0.6 s that follow carry
    // past the time it would have ended.
    Advance(0.05);
    engine::Destroy(monster->gameObject());
    Advance(0.6);
    SUCCEED();
}

TEST_F(CombatReactionTest, OneBalloonPerCharacterRefilledAndGoneWithIt) {
    auto chat = [&](int speaker, const std::string& text) {
        auto c = std::make_shared<Quorlo::Network::Data::ChatData>();
        c->speakerIndex = speaker;
        c->context = text;
        Push(6, c);
    };
    chat(2, "hello");
    chat(2, "again");
    // Passing true includes inactive objects, so a second balloon that was merely hidden would be
    // counted too.
    auto balloons = hud->worldCanvas->GetComponentsInChildren<ChatBalloon>(true);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->chatText->text(), "again");
    auto* bob = registry->GetMember<UserController>(2);
    Advance(0.1);
    EXPECT_NEAR(engine::Transform::Of(balloons[0]->gameObject()).Position().y, bob->Position().y + 2.5f, 1e-4)
        << "without a plate the balloon follows the character";
    // A handle turns false once its object is destroyed, whereas the raw pointer in the vector
    // would dangle.
    engine::Handle<ChatBalloon> alive = balloons[0];
    engine::Destroy(bob->gameObject());
    Advance(0.05);
    EXPECT_FALSE(alive);

    chat(1, "mine");
    auto mine = hud->worldCanvas->GetComponentsInChildren<ChatBalloon>(true);
    ASSERT_EQ(mine.size(), 1u);
    engine::Destroy(mine[0]->gameObject());  // the balloon goes first
    Advance(0.05);
    // The reverse order of the case above: the character's own removal must cope with a balloon
    // that is already gone.
    engine::Destroy(me->gameObject());
    Advance(0.05);
    SUCCEED();
}

}  // namespace
