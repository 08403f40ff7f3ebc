/*
 * Builds the player from registered templates drawn with shape sprites. Each equipment resource
 * gets numbered part templates through Part, and RegisterUserRootTemplate makes the bone tree,
 * with its animator, touch box and controllers. Sorting orders form one scale across all the
 * parts, from 8 for the rear leg's outline to 46 for weapon details, so a new part has to be
 * fitted into it. The rest positions are shared by the bone tree and the clips that move it, and
 * part numbers must agree with SamplePartSets.
 */
#include "play/character/CharacterTemplates.hpp"

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/ShapeSprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/EquipmentType.hpp"
#include "play/character/AnimatorEventController.hpp"
#include "play/character/CharacterParts.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "play/character/DogFaces.hpp"
#include "play/character/RendererGroup.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/member/UserController.hpp"
#include "play/visual/EffectTemplates.hpp"
#include "play/visual/ObjectModelTemplates.hpp"
#include "play/visual/ShapeParts.hpp"

namespace Zelk::Scene::Play {

namespace {

using engine::GameObject;
using engine::Rgba;
using S = ServerEquipmentType;

using Visual::Box;
using Visual::Disc;
using Visual::Node;
using Visual::Tri;

// A player part's shape: it keeps its alpha for the hit blink and takes the metal tint.
engine::SpriteRenderer& Shape(GameObject& parent, const std::string& name, const engine::SpriteFrame& sprite,
                              glm::vec3 position, glm::vec2 size, Rgba color, int order, float angle = 0) {
    // Made once, on the first call, and the same object is passed for every shape of every part,
    // so nothing specific to a single part can be set in this lambda.
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("PlayerPart");
        m->SetFloat("_DefaultAlpha", 1);
        return m;
    }();
    return Visual::Shape(parent, name, sprite, position, size, color, order, material, angle);
}

// A part with its body drawn and a slightly larger dark outline behind it.
void Outlined(GameObject& root, const std::string& name, const engine::SpriteFrame& sprite, glm::vec3 at,
              glm::vec2 size, Rgba color, int order, float angle = 0) {
    // Growing the size by 0.08 leaves a rim of 0.04 on each side whatever the part's size. The
    // outline takes the order just below, so a part at 21 uses 20 as well. It needs the same
    // angle, or the rim would not line up with a turned shape.
    Shape(root, name + "_outline", sprite, at, size + glm::vec2{0.08f}, {0.1f, 0.1f, 0.12f, 1}, order - 1, angle);
    Shape(root, name, sprite, at, size, color, order, angle);
}

const Rgba kSteel{0.42f, 0.55f, 0.78f, 1};
const Rgba kIron{0.55f, 0.57f, 0.62f, 1};
const Rgba kDark{0.22f, 0.23f, 0.27f, 1};
const Rgba kOrange{0.95f, 0.58f, 0.2f, 1};

// The path is formed from all three values, so slot, resource and number together must be unique;
// a second registration under the same path replaces the first.
void Part(int slot, std::string_view resource, int number, engine::TemplateBuilder build) {
    engine::Resources::RegisterTemplate(PartTemplatePath(slot, resource, number), std::move(build));
}

// Part 0 is the head, at orders 30 and 31 in front of the hull and cockpit (20 to 22). Part 1 is
// the tail at 19, just behind the hull's outline. The ears lean outward by mirrored angles.
void RegisterDog(std::string_view resource) {
    Part(static_cast<int>(S::Dog), resource, 0, [](GameObject& root) {
        engine::Transform::Of(root);
        Shape(root, "Face", DogFace(0), {0, 0.35f, 0}, {0.9f, 0.9f}, {1, 1, 1, 1}, 31);
        Shape(root, "EarL", Tri(), {-0.33f, 0.75f, 0}, {0.3f, 0.35f}, {0.55f, 0.36f, 0.2f, 1}, 30, 20);
        Shape(root, "EarR", Tri(), {0.33f, 0.75f, 0}, {0.3f, 0.35f}, {0.55f, 0.36f, 0.2f, 1}, 30, -20);
    });
    Part(static_cast<int>(S::Dog), resource, 1, [](GameObject& root) {
        engine::Transform::Of(root);
        Shape(root, "Tail", Disc(), {-0.7f, 0.55f, 0}, {0.25f, 0.25f}, {0.87f, 0.67f, 0.43f, 1}, 19);
    });
}

void RegisterBody(std::string_view resource, Rgba color) {
    // The colour is captured by value because the builder may run after this function has
    // returned.
    Part(static_cast<int>(S::Body), resource, 0, [color](GameObject& root) {
        engine::Transform::Of(root);
        Outlined(root, "Hull", Box(), {0, 0.45f, 0}, {1.3f, 0.95f}, color, 21);
        Shape(root, "Cockpit", Disc(), {0.1f, 0.85f, 0}, {0.9f, 0.45f}, {0.75f, 0.9f, 1.0f, 0.9f}, 22);
    });
}

// Numbers 0 to 2 are the upper arm, shoulder and lower arm in front of the body, and 3 to 5 the
// same three behind it. The front set uses orders 40 to 42, above the dog's face at 31; the rear
// set uses 15 to 17, below its tail at 19.
void RegisterArms(std::string_view resource, Rgba color) {
    const int slot = static_cast<int>(S::Arm);
    // Each of these helpers takes an order and returns the builder for it. The inner lambda holds
    // copies, since the outer call's parameter is gone by the time the template is built.
    auto upper = [color](int order) {
        return [color, order](GameObject& root) {
            engine::Transform::Of(root);
            // The segment lies mostly to the right of the origin, so a turn of the bone pivots it
            // near the shoulder end and not the middle: centre 0.2 and length 0.5 reach from -0.05
            // to 0.45, and the lower arm's bone sits at x 0.4.
            Outlined(root, "Upper", Box(), {0.2f, -0.05f, 0}, {0.5f, 0.24f}, color, order);
        };
    };
    auto pad = [color](int order) {
        return [color, order](GameObject& root) {
            engine::Transform::Of(root);
            Shape(root, "Shoulder", Disc(), {0, 0, 0}, {0.34f, 0.34f}, kDark, order + 1);
        };
    };
    auto lower = [color](int order) {
        return [color, order](GameObject& root) {
            engine::Transform::Of(root);
            Outlined(root, "Lower", Box(), {0.2f, 0, 0}, {0.45f, 0.2f}, color, order);
        };
    };
    Part(slot, resource, 0, upper(41));
    Part(slot, resource, 1, pad(41));
    Part(slot, resource, 2, lower(42));
    Part(slot, resource, 3, upper(16));
    Part(slot, resource, 4, pad(16));
    Part(slot, resource, 5, lower(17));
}

void RegisterLegs(std::string_view resource) {
    const int slot = static_cast<int>(S::Leg);
    // The leg hangs below the origin, so a turn of its bone swings it from the hip. With outline
    // and foot it covers three orders: 11 to 13 for order 12, and 8 to 10 for order 9, which keeps
    // the second leg wholly behind the first.
    auto leg = [](int order) {
        return [order](GameObject& root) {
            engine::Transform::Of(root);
            Outlined(root, "Leg", Box(), {0, -0.25f, 0}, {0.26f, 0.55f}, kIron, order);
            Shape(root, "Foot", Box(), {0.08f, -0.52f, 0}, {0.4f, 0.14f}, kDark, order + 1);
        };
    };
    Part(slot, resource, 0, leg(12));
    Part(slot, resource, 1, leg(9));
}

void RegisterTrack(std::string_view resource) {
    // The track shares the leg slot and takes number 2, after the 0 and 1 of the two legs.
    Part(static_cast<int>(S::Leg), resource, 2, [](GameObject& root) {
        engine::Transform::Of(root);
        Outlined(root, "Belt", Box(), {0, 0, 0}, {1.4f, 0.45f}, kDark, 12);
        // The wheel centres come out at -0.45, 0 and 0.45, inside the belt's half length of 0.7.
        for (int i = 0; i < 3; ++i) {
            Shape(root, "Wheel" + std::to_string(i), Disc(), {-0.45f + 0.45f * static_cast<float>(i), 0, 0},
                  {0.3f, 0.3f}, kIron, 13);
        }
    });
}

void RegisterAddon(std::string_view resource) {
    // The pack and its outline, at 14 and 13, stay under the rear arm, whose lowest order is 15.
    Part(static_cast<int>(S::Addon), resource, 0, [](GameObject& root) {
        engine::Transform::Of(root);
        Outlined(root, "Pack", Box(), {0, 0, 0}, {0.4f, 0.6f}, kOrange, 14);
        Shape(root, "Antenna", Box(), {0.05f, 0.5f, 0}, {0.05f, 0.45f}, kDark, 14);
    });
}

// The number differs by weapon: gun 0, sword 1, drill 2. Each points along x from the origin, and
// orders 44 to 46 put them over the front arm's 42.
void RegisterWeapons() {
    const int slot = static_cast<int>(S::Weapon);
    Part(slot, "Gun_01", 0, [](GameObject& root) {
        engine::Transform::Of(root);
        Outlined(root, "Barrel", Box(), {0.35f, 0.05f, 0}, {0.8f, 0.2f}, kDark, 45);
        Shape(root, "Grip", Box(), {0.05f, -0.12f, 0}, {0.14f, 0.24f}, kDark, 44);
        // The barrel is centred at 0.35 and 0.8 long, so it ends at 0.75 and the muzzle sits just
        // past it.
        auto& muzzle = Node(root, "muzzlePos", {0.8f, 0.05f, 0});
        auto& flash = Node(muzzle, "muzzleFlash", {0, 0, 0});
        auto& p = flash.AddComponent<engine::ParticleEmitter>();
        p.sprite = Disc();
        // With this off and a rate of 0 the emitter gives nothing by itself. It has to be started,
        // and then gives a burst of six particles that fade to alpha 0 within 0.12 seconds.
        p.playOnAwake = false;
        p.duration = 0.1f;
        p.burst = 6;
        p.rate = 0;
        p.lifetime = 0.12f;
        p.speed = 2;
        p.spreadDegrees = 50;
        p.size = 0.18f;
        p.startColor = {1, 0.9f, 0.4f, 1};
        p.endColor = {1, 0.4f, 0.1f, 0};
        p.sortingOrder = 46;
    });
    Part(slot, "Sword_01", 1, [](GameObject& root) {
        engine::Transform::Of(root);
        Outlined(root, "Blade", Box(), {0.65f, 0, 0}, {1.1f, 0.14f}, {0.7f, 0.92f, 1.0f, 1}, 45);
        Shape(root, "Guard", Box(), {0.08f, 0, 0}, {0.08f, 0.36f}, kOrange, 46);
    });
    Part(slot, "Drill_01", 2, [](GameObject& root) {
        engine::Transform::Of(root);
        // The quarter turn lays the triangle's height along x: 0.4 by 0.8 becomes 0.8 long,
        // reaching from 0.1 to 0.9.
        Outlined(root, "Bit", Tri(), {0.5f, 0, 0}, {0.4f, 0.8f}, kIron, 45, -90);
        Shape(root, "Mount", Box(), {0.1f, 0, 0}, {0.25f, 0.35f}, kDark, 46);
    });
}

// --- the player object ----------------------------------------------------------------------

engine::PoseKey Key(float time, glm::vec3 position, float angle = 0) {
    engine::PoseKey k;
    k.time = time;
    k.position = position;
    k.eulerDegrees = {0, 0, angle};
    return k;
}

// Rest poses of the bones the clips write (the aimed ones among them).
const glm::vec3 kBody{0, 0.75f, 0};
// The clip keys hold whole positions, not offsets, so the bone tree has to use the same constants;
// otherwise a part would jump as soon as a clip played. Each is relative to its parent: the arm at
// 0.76 inside a body at 0.75 stands 1.51 above the model root.
const glm::vec3 kZelk{0, 0.92f, 0};
const glm::vec3 kArm{0.71f, 0.76f, 0};
const glm::vec3 kLegL{0.25f, 0.55f, 0};
const glm::vec3 kLegR{-0.25f, 0.55f, 0};

// The path is made of node names starting below modelRoot, which carries the animator, so renaming
// a node in RegisterUserRootTemplate means changing the path in Clip as well.
engine::BoneCurve Bone(std::string path, std::vector<engine::PoseKey> keys) { return {std::move(path), std::move(keys)}; }

// Most bones get three keys, at the start, the middle and the end. The first and last are equal,
// so a looping clip closes without a jump. For Move, with length 0.5 and swing 25, the left leg
// goes from 25 to -25 at 0.25 seconds and back to 25, while the right leg does the opposite.
std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length, bool loop, float bob, float legSwing,
                                            float armSwing, float tilt, int face) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    const float h = length / 2;
    c->bones.push_back(Bone("Body", {Key(0, kBody, 0), Key(h, kBody + glm::vec3{0, bob, 0}, tilt), Key(length, kBody, 0)}));
    // Two equal keys hold this bone at its rest position within the body for the whole clip.
    c->bones.push_back(Bone("Body/Zelk", {Key(0, kZelk), Key(length, kZelk)}));
    c->bones.push_back(Bone("Body/L_UpperArm", {Key(0, kArm, 0), Key(h, kArm, armSwing), Key(length, kArm, 0)}));
    c->bones.push_back(Bone("L_Leg", {Key(0, kLegL, legSwing), Key(h, kLegL, -legSwing), Key(length, kLegL, legSwing)}));
    c->bones.push_back(Bone("R_Leg", {Key(0, kLegR, -legSwing), Key(h, kLegR, legSwing), Key(length, kLegR, -legSwing)}));
    // The second key falls at 85 percent of the length. Clips with face 0 switch to 1, the shut
    // eyes, which makes a blink: in Idle from 1.36 to 1.6 seconds. Other faces are kept to the
    // end.
    c->ints.push_back({"index", {{0.0f, face}, {length * 0.85f, face == 0 ? 1 : face}}});
    return c;
}

// State names double as parameter names, so the same string has to appear in AddParameter,
// AddState and the transitions. Move and Track have no direct link and change over through Idle.
void AddAnimator(GameObject& model) {
    auto& a = model.AddComponent<engine::Animator>();
    for (const char* b : {"Move", "Track"}) a.AddParameter(b, engine::AnimatorParameterType::Bool);
    for (const char* t : {"Hit", "Bite", "Pounce"}) a.AddParameter(t, engine::AnimatorParameterType::Trigger);
    a.AddState({"Idle", Clip("Idle", 1.6f, true, 0.03f, 0, 0, 0, 0)});
    a.AddState({"Move", Clip("Move", 0.5f, true, 0.06f, 25, 0, 0, 0)});
    a.AddState({"Track", Clip("Track", 0.3f, true, 0.02f, 0, 0, 0, 0)});
    a.AddState({"Hit", Clip("Hit", 0.3f, false, -0.05f, 0, 0, 12, 2)});
    // Both actions share one motion: the arm is furthest out, at 35 degrees, after 0.2 seconds,
    // and the muzzle event comes before that, at 0.1.
    for (const char* action : {"Bite", "Pounce"}) {
        auto clip = Clip(action, 0.4f, false, 0.04f, 0, 35, -5, 3);
        clip->events.push_back({0.1f, "ActiveMuzzleFlash"});
        a.AddState({action, clip});
    }
    using M = engine::AnimatorConditionMode;
    for (const char* t : {"Hit", "Bite", "Pounce"}) {
        a.AddTransition({"", t, {{t, M::If, 0}}, false, 1});
        // The way back has no condition and leads to Idle even if the player was walking; when the
        // Move or Track flag is still set, the transitions below lead on from there.
        a.AddTransition({t, "Idle", {}, true, 1});
    }
    a.AddTransition({"Idle", "Move", {{"Move", M::If, 0}}, false, 1});
    a.AddTransition({"Move", "Idle", {{"Move", M::IfNot, 0}}, false, 1});
    a.AddTransition({"Idle", "Track", {{"Track", M::If, 0}}, false, 1});
    a.AddTransition({"Track", "Idle", {{"Track", M::IfNot, 0}}, false, 1});
}

}  // namespace

const std::vector<SamplePartSet>& SamplePartSets() {
    // Written by hand, so a new resource needs a row here as well as a call in
    // RegisterCharacterTemplates with the same name and numbers. The views point at string
    // literals and so stay valid.
    static const std::vector<SamplePartSet> sets = {
        {static_cast<int>(S::Dog), "Dog_01", {0, 1}},        {static_cast<int>(S::Body), "Body_01", {0}},
        {static_cast<int>(S::Body), "Body_02", {0}},         {static_cast<int>(S::Arm), "Arm_01", {0, 1, 2, 3, 4, 5}},
        {static_cast<int>(S::Arm), "Arm_02", {0, 1, 2, 3, 4, 5}}, {static_cast<int>(S::Leg), "Leg_01", {0, 1}},
        {static_cast<int>(S::Leg), "Track_01", {2}},         {static_cast<int>(S::Addon), "Addon_01", {0}},
        {static_cast<int>(S::Weapon), "Gun_01", {0}},        {static_cast<int>(S::Weapon), "Sword_01", {1}},
        {static_cast<int>(S::Weapon), "Drill_01", {2}},
    };
    return sets;
}

// The parenting decides what moves together. The weapon hangs from the lower arm and that from the
// upper, so an arm swing carries all three, while the legs and track sit beside Body and do not
// follow its bob.
void RegisterUserRootTemplate() {
    engine::Resources::RegisterTemplate(kUserRoot, [](GameObject& root) {
        engine::Transform::Of(root).layer = engine::Layers::kCharacter;
        auto& model = Node(root, "modelRoot", {0, 0, 0});
        auto& fx = Node(model, "FXRoot", {0, 0.9f, 0});
        // Cancels the 0.9 of FXRoot, which puts Foot back at the model's origin.
        Node(fx, "Foot", {0, -0.9f, 0});
        auto& body = Node(model, "Body", kBody);
        body.AddComponent<RendererGroup>();
        // Zelk is the one part root without a RendererGroup of its own.
        auto& zelk = Node(body, "Zelk", kZelk);
        auto& lUpper = Node(body, "L_UpperArm", kArm);
        lUpper.AddComponent<RendererGroup>();
        auto& lLower = Node(lUpper, "L_LowerArm", {0.4f, -0.1f, 0});
        lLower.AddComponent<RendererGroup>();
        auto& weapon = Node(lLower, "Weapon", {0.38f, 0, 0});
        weapon.AddComponent<RendererGroup>();
        auto& rUpper = Node(body, "R_UpperArm", {-0.5f, 0.7f, 0});
        rUpper.AddComponent<RendererGroup>();
        auto& rLower = Node(rUpper, "R_LowerArm", {0.4f, -0.1f, 0});
        rLower.AddComponent<RendererGroup>();
        auto& addon = Node(body, "Addon", {-0.6f, 0.85f, 0});
        addon.AddComponent<RendererGroup>();
        auto& lLeg = Node(model, "L_Leg", kLegL);
        lLeg.AddComponent<RendererGroup>();
        auto& rLeg = Node(model, "R_Leg", kLegR);
        rLeg.AddComponent<RendererGroup>();
        auto& track = Node(model, "Track", {0, 0.25f, 0});
        track.AddComponent<RendererGroup>();
        AddAnimator(model);
        // What the touch ray finds a player by.
        auto& box = root.AddComponent<engine::BoxCollider>();
        // Covers y from 0 to 1.5, so the box stands on the root's origin.
        box.center = {0, 0.75f, 0};
        box.size = {1, 1.5f, 1};

        auto& user = root.AddComponent<UserController>();
        user.modelRoot = &model;
        user.zelkRoot = &zelk;
        user.bodyRoot = &body;
        user.weaponRoot = &weapon;
        user.l_upper_armRoot = &lUpper;
        user.l_lower_armRoot = &lLower;
        user.r_upper_armRoot = &rUpper;
        user.r_lower_armRoot = &rLower;
        user.l_LegRoot = &lLeg;
        user.r_LegRoot = &rLeg;
        user.trackRoot = &track;
        user.addonRoot = &addon;
        auto& faces = root.AddComponent<AnimatorEventController>();
        faces.characterController = &user;
        // Filled in DogFace's order, so a sprite's position in the list is its face number.
        for (int i = 0; i < 4; ++i) faces.sprites.push_back(DogFace(i));
    });
}

// RegisterMemberTemplates registers the user root as well; whichever runs later replaces the
// template with an equal one.
void RegisterCharacterTemplates() {
    RegisterUserRootTemplate();
    RegisterDog("Dog_01");
    RegisterBody("Body_01", kSteel);
    RegisterBody("Body_02", {0.78f, 0.35f, 0.35f, 1});
    RegisterArms("Arm_01", kIron);
    RegisterArms("Arm_02", {0.4f, 0.7f, 0.45f, 1});
    RegisterLegs("Leg_01");
    RegisterTrack("Track_01");
    RegisterAddon("Addon_01");
    RegisterWeapons();
    Visual::RegisterObjectModelTemplates();
    Visual::RegisterEffectTemplates();

    engine::Resources::RegisterTemplate("Prefabs/UI/Object/UserHud", [](GameObject& root) {
        engine::Transform::Of(root);
        // Orders 90 and 91 lie above the whole player. The bar leaves a margin of 0.05 at the ends
        // and 0.04 above and below.
        Shape(root, "Back", Box(), {0, 0, 0}, {1.2f, 0.2f}, {0.1f, 0.1f, 0.12f, 0.8f}, 90);
        Shape(root, "HP", Box(), {0, 0, 0}, {1.1f, 0.12f}, {0.3f, 0.85f, 0.35f, 1}, 91);
    });

    engine::Resources::RegisterTemplate("Prefabs/CharacterRenderTexture", [](GameObject& root) {
        auto& t = engine::Transform::Of(root);
        t.layer = engine::Layers::kRenderTexture;
        // Far from the play field, so its model never shows in the world.
        t.localPosition = {-10000, -10000, 0};
        auto& eye = Node(root, "Camera", {0, 1.1f, -10});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographicSize = 1.6f;
        // The mask is a set of layer bits. With this single bit the camera draws the stage's own
        // layer alone, and the clear background leaves the rest of the texture transparent.
        camera.cullingMask = 1u << engine::Layers::kRenderTexture;
        camera.backgroundColor = {0, 0, 0, 0};
        camera.targetTexture = std::make_shared<engine::RenderTexture>(256, 256);
        auto& stage = root.AddComponent<CharacterRenderTexture>();
        // The component and the camera share one texture object, so whoever shows the component's
        // texture sees what this camera draws.
        stage.renderTexture = camera.targetTexture;
    });
}

}  // namespace Zelk::Scene::Play
