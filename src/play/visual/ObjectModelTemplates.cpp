#include "play/visual/ObjectModelTemplates.hpp"

#include <memory>
#include <string>

#include "engine/Resources.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "play/visual/ObjectRenderTexture.hpp"
#include "play/visual/ShapeParts.hpp"

namespace Zelk::Scene::Play::Visual {

namespace {

using engine::GameObject;
using engine::Rgba;

// The monsters' shared material: the hit flash drives its "_HitAlpha" on each renderer's own copy.
std::shared_ptr<engine::Material> MonsterMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Monster");
        m->SetFloat("_HitAlpha", 0);
        return m;
    }();
    return material;
}

const Rgba kInk{0.1f, 0.08f, 0.1f, 1};
const Rgba kEyeWhite{1, 1, 1, 1};

void Model(const std::string& path, engine::TemplateBuilder build) { engine::Resources::RegisterTemplate(path, std::move(build)); }

// A monster's body node. The shapes below are drawn facing right (+x); monsters face left until
// they are turned (a monster walking right is turned by 180 degrees about y), so the node mirrors them.
GameObject& Facing(GameObject& root) {
    auto& body = Node(root, "Body", {0, 0, 0});
    engine::Transform::Of(body).localScale = {-1, 1, 1};
    return body;
}

// The body's pose at `time`: moved by `offset`, squashed to `squash` (x widens as y shrinks),
// turned by `angle`; x stays mirrored.
engine::PoseKey Pose(float time, glm::vec3 offset = glm::vec3(0.0f), float squash = 1, float angle = 0) {
    engine::PoseKey k;
    k.time = time;
    k.position = offset;
    k.eulerDegrees = {0, 0, angle};
    k.scale = {-(2 - squash), squash, 1};
    return k;
}

std::shared_ptr<engine::AnimationClip> BodyClip(std::string name, float length, bool loop, std::vector<engine::PoseKey> keys) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->bones.push_back({"Body", std::move(keys)});
    return c;
}

// A monster's animator on its model: breathing while idle, and the sample actions ("Bite",
// "Pounce") as triggers that play once and return to idle. Forward is -x, the way a
// monster faces before it is turned.
void AddMonsterAnimator(GameObject& root) {
    auto& a = root.AddComponent<engine::Animator>();
    a.AddState({"Idle", BodyClip("Idle", 1.2f, true, {Pose(0), Pose(0.6f, {0, 0, 0}, 0.95f), Pose(1.2f)})});
    a.AddState({"Bite", BodyClip("Bite", 0.3f, false, {Pose(0), Pose(0.12f, {-0.25f, 0, 0}, 1.05f, 8), Pose(0.3f)})});
    a.AddState({"Pounce", BodyClip("Pounce", 0.45f, false, {Pose(0), Pose(0.2f, {-0.3f, 0.35f, 0}, 1.05f, 12), Pose(0.45f)})});
    using M = engine::AnimatorConditionMode;
    for (const char* t : {"Bite", "Pounce"}) {
        a.AddParameter(t, engine::AnimatorParameterType::Trigger);
        a.AddTransition({"", t, {{t, M::If, 0}}, false, 1});
        a.AddTransition({t, "Idle", {}, true, 1});
    }
}

// Two eyes looking right (+x).
void Eyes(GameObject& parent, glm::vec3 at, float size, int order, const std::shared_ptr<engine::Material>& m) {
    for (float dx : {-0.6f * size, 0.6f * size}) {
        Shape(parent, "Eye", Disc(), at + glm::vec3{dx, 0, 0}, {size, size}, kEyeWhite, order, m);
        Shape(parent, "Pupil", Disc(), at + glm::vec3{dx + 0.15f * size, 0, 0}, {0.5f * size, 0.5f * size}, kInk, order + 1, m);
    }
}

void RegisterMonsters() {
    // A pup of mud: a round plum-brown body, floppy ears and a pink tongue (about 1 unit high).
    Model(std::string(kMonsterModelFolder) + "Mudpup", [](GameObject& root) {
        engine::Transform::Of(root);
        const auto m = MonsterMaterial();
        const Rgba mud{0.62f, 0.3f, 0.52f, 1};
        auto& body = Facing(root);
        Shape(body, "Shadow", Disc(), {0, 0.04f, 0}, {0.9f, 0.18f}, {0, 0, 0, 0.3f}, 10, m);
        Shape(body, "Belly", Disc(), {0, 0.42f, 0}, {0.95f, 0.8f}, mud, 20, m);
        Shape(body, "EarL", Disc(), {-0.36f, 0.78f, 0}, {0.3f, 0.42f}, {0.45f, 0.2f, 0.38f, 1}, 19, m, 25);
        Shape(body, "EarR", Disc(), {0.36f, 0.78f, 0}, {0.3f, 0.42f}, {0.45f, 0.2f, 0.38f, 1}, 19, m, -25);
        Eyes(body, {0.12f, 0.55f, 0}, 0.16f, 21, m);
        Shape(body, "Tongue", Disc(), {0.22f, 0.28f, 0}, {0.16f, 0.12f}, {1, 0.45f, 0.6f, 1}, 22, m);
        AddMonsterAnimator(root);
    });
    // A burr beetle: a spiky dark shell on six short legs (about 0.8 units high).
    Model(std::string(kMonsterModelFolder) + "BurrBeetle", [](GameObject& root) {
        engine::Transform::Of(root);
        const auto m = MonsterMaterial();
        const Rgba shell{0.85f, 0.2f, 0.25f, 1};
        auto& body = Facing(root);
        Shape(body, "Shadow", Disc(), {0, 0.04f, 0}, {1, 0.16f}, {0, 0, 0, 0.3f}, 10, m);
        for (int i = 0; i < 3; ++i) {
            Shape(body, "Leg", Box(), {-0.3f + 0.3f * static_cast<float>(i), 0.12f, 0}, {0.08f, 0.24f}, kInk, 18, m);
        }
        for (int i = 0; i < 5; ++i) {
            const float x = -0.4f + 0.2f * static_cast<float>(i);
            Shape(body, "Spike", Tri(), {x, 0.66f, 0}, {0.16f, 0.2f}, {0.35f, 0.08f, 0.1f, 1}, 19, m, (x) * -40);
        }
        Shape(body, "Shell", Disc(), {0, 0.4f, 0}, {1, 0.56f}, shell, 20, m);
        Shape(body, "Head", Disc(), {0.5f, 0.32f, 0}, {0.32f, 0.3f}, kInk, 21, m);
        Eyes(body, {0.55f, 0.36f, 0}, 0.08f, 22, m);
        AddMonsterAnimator(root);
    });
    // Old Tom, the alley cat boss: a big grey cat with a notched ear (about 2 units high).
    Model(std::string(kMonsterModelFolder) + "OldTom", [](GameObject& root) {
        engine::Transform::Of(root);
        const auto m = MonsterMaterial();
        const Rgba fur{0.5f, 0.5f, 0.58f, 1};
        auto& body = Facing(root);
        Shape(body, "Shadow", Disc(), {0, 0.06f, 0}, {1.8f, 0.3f}, {0, 0, 0, 0.3f}, 10, m);
        Shape(body, "Tail", Box(), {-0.9f, 0.9f, 0}, {0.2f, 1.1f}, fur, 18, m, 25);
        Shape(body, "Torso", Disc(), {0, 0.7f, 0}, {1.6f, 1.3f}, fur, 20, m);
        Shape(body, "Head", Disc(), {0.45f, 1.5f, 0}, {0.95f, 0.85f}, fur, 21, m);
        Shape(body, "EarL", Tri(), {0.15f, 2.0f, 0}, {0.3f, 0.36f}, fur, 20, m, 15);
        Shape(body, "EarR", Tri(), {0.75f, 2.0f, 0}, {0.3f, 0.36f}, {0.42f, 0.42f, 0.5f, 1}, 20, m, -15);
        Eyes(body, {0.55f, 1.58f, 0}, 0.18f, 22, m);
        Shape(body, "Nose", Tri(), {0.8f, 1.38f, 0}, {0.14f, 0.1f}, {1, 0.55f, 0.65f, 1}, 23, m, 180);
        AddMonsterAnimator(root);
    });
    // An ore: a heap of crystals. Its sprites have no hit-flash material, so a hit tints them red.
    Model(std::string(kMonsterModelFolder) + "Ore_01", [](GameObject& root) {
        engine::Transform::Of(root);
        auto& body = Node(root, "Body", {0, 0, 0});
        Shape(body, "Rock", Disc(), {0, 0.3f, 0}, {1.1f, 0.6f}, {0.45f, 0.42f, 0.4f, 1}, 20);
        Shape(body, "Crystal", Tri(), {-0.2f, 0.65f, 0}, {0.3f, 0.6f}, {0.4f, 0.85f, 1, 1}, 21, nullptr, 10);
        Shape(body, "Crystal", Tri(), {0.15f, 0.72f, 0}, {0.34f, 0.75f}, {0.55f, 0.9f, 1, 1}, 21, nullptr, -8);
    });
}

// The baker: apron, round face, tall hat (about 2.2 units high), its feet at `baseY`.
void Baker(GameObject& root, float scale, float baseY) {
    auto& body = Node(root, "Body", {0, baseY, 0});
    engine::Transform::Of(body).localScale = {scale, scale, 1};
    Shape(body, "Shadow", Disc(), {0, 0.05f, 0}, {1, 0.2f}, {0, 0, 0, 0.3f}, 10);
    Shape(body, "Coat", Box(), {0, 0.55f, 0}, {0.9f, 1.0f}, {0.2f, 0.45f, 0.85f, 1}, 20);
    Shape(body, "Apron", Box(), {0, 0.5f, 0}, {0.6f, 0.8f}, {1, 1, 1, 1}, 21);
    Shape(body, "Face", Disc(), {0, 1.35f, 0}, {0.7f, 0.7f}, {1, 0.82f, 0.66f, 1}, 22);
    Shape(body, "Ear", Disc(), {-0.18f, 1.35f, 0}, {0.18f, 0.26f}, {0.9f, 0.7f, 0.55f, 1}, 23);
    Shape(body, "EyeL", Disc(), {0.05f, 1.42f, 0}, {0.08f, 0.08f}, kInk, 23);
    Shape(body, "EyeR", Disc(), {0.22f, 1.42f, 0}, {0.08f, 0.08f}, kInk, 23);
    Shape(body, "Smile", Box(), {0.14f, 1.22f, 0}, {0.18f, 0.04f}, {0.7f, 0.25f, 0.25f, 1}, 23);
    Shape(body, "HatBand", Box(), {0, 1.72f, 0}, {0.72f, 0.16f}, {1, 0.95f, 0.95f, 1}, 24);
    Shape(body, "Hat", Disc(), {0, 1.95f, 0}, {0.8f, 0.5f}, {1, 1, 1, 1}, 24);
}

void RegisterNpcs() {
    Model(std::string(kNpcModelFolder) + "Baker", [](GameObject& root) {
        engine::Transform::Of(root);
        // NPC models stand centred on their spot: the plate hangs under them, the quest mark over them.
        Baker(root, 1, -1.1f);
    });
    // A wooden signpost, for world objects that are no one.
    Model(std::string(kNpcModelFolder) + "Signpost", [](GameObject& root) {
        engine::Transform::Of(root);
        Shape(root, "Post", Box(), {0, 0, 0}, {0.14f, 1.2f}, {0.5f, 0.32f, 0.18f, 1}, 20);
        Shape(root, "Board", Box(), {0.1f, 0.45f, 0}, {0.8f, 0.35f}, {0.75f, 0.55f, 0.32f, 1}, 21);
    });
    Model(std::string(kNpcModelFolder) + "Baker_Portrait", [](GameObject& root) {
        engine::Transform::Of(root);
        Baker(root, 1.4f, 0);
        auto& place = root.AddComponent<RenderTextureOffset>();
        place.offset = {0, -1.2f, 0};
    });
    Model(kObjectRenderTexturePath, [](GameObject& root) {
        auto& t = engine::Transform::Of(root);
        t.layer = engine::Layers::kRenderTexture;
        // Far from the play field and from the player model stage.
        t.localPosition = {-20000, -10000, 0};
        auto& eye = Node(root, "Camera", {0, 0.6f, -10});
        engine::Transform::Of(eye).layer = engine::Layers::kRenderTexture;
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographicSize = 1.6f;
        camera.cullingMask = 1u << engine::Layers::kRenderTexture;
        camera.backgroundColor = {0, 0, 0, 0};
        camera.targetTexture = std::make_shared<engine::RenderTexture>(256, 256);
        auto& stage = root.AddComponent<ObjectRenderTexture>();
        stage.renderTexture = camera.targetTexture;
    });
}

}  // namespace

void RegisterObjectModelTemplates() {
    RegisterMonsters();
    RegisterNpcs();
}

}  // namespace Zelk::Scene::Play::Visual
