// World sprites drawn through the cameras, as the headless backend records them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../EngineTestFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/HeadlessBackend.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/ShapeSprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

using Kind = RecordingSurface::Command::Kind;

// Runs engine frames against a backend that records drawing commands instead of showing them, and
// checks the recorded geometry. The fixture sets up a 400 x 300 surface and one orthographic
// camera; a test places sprites, calls Engine::Tick and reads the commands back through
// Geometry(). Tests that tick twice read the new frame from index 0, so they count on the record
// starting over with a frame. Other tests ask the material, shape, sprite loading and particle
// code directly, with little or no drawing.
class WorldDrawingTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BackendOptions options;
        options.width = 400;
        options.height = 300;
        backend = std::make_unique<HeadlessBackend>(options);
        // The host is built on a reference to the backend, so the backend has to be there first
        // and stay until the host is gone.
        host = std::make_unique<BackendHost>(*backend);
        auto& go = GameObject::Create("Camera");
        Transform::Of(go).localPosition = {0, 0, -10};
        camera = &go.AddComponent<Camera>();
        // The size is half the view's height: 10 units over 300 pixels. World (0, 0) is then pixel
        // (200, 150), and world y up becomes pixel y down.
        camera->orthographicSize = 5;  // 30 pixels a unit
        camera->backgroundColor = Rgba{0, 0, 1, 1};
    }
    void TearDown() override {
        // The host goes before the base class takes the engine down, and while the backend it
        // refers to still exists; the backend itself is freed with the fixture.
        host.reset();
        EngineTest::TearDown();
    }
    // The reference points at a component that belongs to its game object, so a test can go on
    // changing the sprite until it ticks, and between ticks.
    SpriteRenderer& Sprite(const char* name, glm::vec3 at, SpriteFrame frame) {
        auto& go = GameObject::Create(name);
        Transform::Of(go).localPosition = at;
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = std::move(frame);
        return r;
    }
    // Returns copies in recorded order, leaving out clears, images and target changes, so a result
    // stays usable after the next tick.
    std::vector<RecordingSurface::Command> Geometry() const {
        std::vector<RecordingSurface::Command> out;
        for (const auto& c : backend->Recorded().Commands())
            if (c.kind == Kind::Geometry) out.push_back(c);
        return out;
    }
    // A 60 x 30 pixel sprite at 30 pixels a unit: 2 x 1 world units.
    static SpriteFrame Frame(const std::string& key = "Sprites/bar") {
        SpriteFrame f;
        f.key = key;
        f.pixelSize = {60, 30};
        f.pixelsPerUnit = 30;
        return f;
    }

    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<BackendHost> host;
    // Not owned: the component belongs to the "Camera" object made in SetUp.
    Camera* camera = nullptr;
};

TEST_F(WorldDrawingTest, ASpriteIsTwoTrianglesWhereTheCameraPutsIt) {
    auto& r = Sprite("Bar", {1, 2, 0}, Frame());
    r.color = Rgba{1, 0, 0, 0.5f};
    Engine::Tick();
    // This is a reference into the record, not a copy, so it is read before any further tick.
    const auto& commands = backend->Recorded().Commands();
    // Cleared, the camera's background, then the sprite.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Kind::Clear);
    EXPECT_EQ(commands[1].kind, Kind::Image);
    EXPECT_EQ(commands[1].image.color, (Rgba{0, 0, 1, 1}));
    const auto drawn = Geometry();
    ASSERT_EQ(drawn.size(), 1u);
    const GeometryDraw& g = drawn[0].geometry;
    EXPECT_EQ(g.sprite, "Sprites/bar");
    // The corners go bottom left, bottom right, top right, top left, and both triangles share the
    // diagonal from 0 to 2. Texture v runs downwards, so the bottom corners have v 1.
    EXPECT_EQ(g.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(g.vertices.size(), 4u);
    // Centre (1, 2) is pixel (230, 150 - 60 = 90); the bar spans 60 x 30 pixels around it.
    const Vertex2D expected[4] = {{200, 105, r.color, 0, 1}, {260, 105, r.color, 1, 1}, {260, 75, r.color, 1, 0}, {200, 75, r.color, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g.vertices[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(g.vertices[i].y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(g.vertices[i].u, expected[i].u) << i;
        EXPECT_EQ(g.vertices[i].v, expected[i].v) << i;
        EXPECT_EQ(g.vertices[i].color, r.color) << i;
    }
}

TEST_F(WorldDrawingTest, FlipRotationAndScaleGoThroughTheWorldMatrix) {
    auto& r = Sprite("Bar", {0, 0, 0}, Frame());
    r.sprite.pivot = {0, 0};  // the bar runs from the origin to (2, 1)
    r.flipX = true;
    Engine::Tick();
    auto g = Geometry().at(0).geometry;
    // Mirrored: it now runs from x -2 to 0, the texture's left edge at the right.
    EXPECT_NEAR(g.vertices[0].x, 200, 1e-3f);
    // The right edge at local x 2 becomes -2, and 200 - 2 x 30 = 140.
    EXPECT_NEAR(g.vertices[1].x, 140, 1e-3f);
    // Vertex 1 is now the leftmost but keeps u 1: the flip moves positions and leaves texture
    // coordinates alone.
    EXPECT_EQ(g.vertices[1].u, 1.0f);

    // The flip is taken back so that the second frame shows rotation and scale alone.
    r.flipX = false;
    auto& t = Transform::Of(r.gameObject());
    t.SetLocalEulerAngles({0, 0, 90});
    // Scale has to apply before rotation: the corner (2, 0) is stretched to (4, 0), then turned to
    // (0, 4), 120 pixels up. The other order would leave it at 60.
    t.localScale = {2, 1, 1};
    Engine::Tick();
    g = Geometry().at(0).geometry;
    // Turned a quarter: the bar's length (4 units after scaling) points up the screen.
    EXPECT_NEAR(g.vertices[1].x, 200, 1e-3f);
    EXPECT_NEAR(g.vertices[1].y, 150 - 120, 1e-3f);
    // The corner (0, 1) turns to (-1, 0), which is 200 - 30 = 170. The x scale must not widen this
    // side, as it was applied along the sprite's own length.
    EXPECT_NEAR(g.vertices[3].x, 170, 1e-3f);
    EXPECT_NEAR(g.vertices[3].y, 150, 1e-3f);
}

TEST_F(WorldDrawingTest, TiledSpritesRepeatOverTheirSizeWithTheLastTileCut) {
    auto& r = Sprite("Floor", {0, 0, 0}, Frame());
    r.sprite.pivot = {0, 0};
    r.drawMode = SpriteDrawMode::Tiled;
    r.size = {5, 1.5f};  // tiles of 2 x 1: 3 columns (the last one half), 2 rows (the last half)
    // Quads come row by row from the bottom left, so index 2 ends the first row and index 5 the
    // second.
    const auto quads = r.LocalQuads();
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[2].min, glm::vec2(4, 0));
    EXPECT_EQ(quads[2].max, glm::vec2(5, 1));
    // The last column is 1 unit wide out of a tile's 2, so u stops at 0.5; the image is cut, not
    // squeezed.
    EXPECT_EQ(quads[2].uvMax, glm::vec2(0.5f, 1));
    EXPECT_EQ(quads[5].max, glm::vec2(5, 1.5f));
    // The top row keeps the lower half of the image. As v runs downwards, that half is v 0.5 to 1,
    // so the minimum moves and not the maximum.
    EXPECT_EQ(quads[5].uvMin, glm::vec2(0, 0.5f));
    Engine::Tick();
    // All 6 quads go out in one geometry command, with 4 vertices each.
    EXPECT_EQ(Geometry().at(0).geometry.vertices.size(), 24u);
}

TEST_F(WorldDrawingTest, MaterialEffectsTintTheSpriteAndTheHitFlashAddsAWhitePass) {
    auto shared = std::make_shared<Material>("Metal");
    // At 0 there is no flash pass, which is why the first frame has a single geometry command.
    shared->SetFloat("_HitAlpha", 0);
    auto& r = Sprite("Part", {0, 0, 0}, Frame());
    r.sharedMaterial = shared;
    MaterialPropertyBlock block;
    block.SetColor("_MainColor", Rgba{0.5f, 1, 0, 1});
    block.SetFloat("_MainColorAlpha", 2.5f);  // clamped to 1: the full metal colour
    r.SetPropertyBlock(block);
    Engine::Tick();
    auto drawn = Geometry();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].geometry.vertices[0].color, (Rgba{0.5f, 1, 0, 1}));

    // The renderer's own material flashes; the shared one is untouched.
    r.material().SetFloat("_HitAlpha", 0.5f);
    // The block set above holds no _HitAlpha, so the renderer's own material supplies it, and
    // writing there must not reach others that share "Metal".
    EXPECT_EQ(shared->GetFloat("_HitAlpha"), 0.0f);
    EXPECT_EQ(r.material().Name(), "Metal (Instance)");
    Engine::Tick();
    drawn = Geometry();
    ASSERT_EQ(drawn.size(), 2u);
    // The flash is a second draw after the tinted one. Its white comes from the silhouette, not
    // from the metal colour, and its alpha is the hit value 0.5.
    EXPECT_EQ(drawn[1].geometry.blend, BlendMode::Additive);
    EXPECT_TRUE(drawn[1].geometry.silhouette);
    EXPECT_EQ(drawn[1].geometry.vertices[0].color, (Rgba{1, 1, 1, 0.5f}));
}

// The steps build on one another: what is set on the material or the block stays in force for
// later expectations, until the block is cleared at the end.
TEST(MaterialEffects, ResolvesTheFixedProperties) {
    Material material;
    MaterialPropertyBlock block;
    auto resolve = [&](const Rgba& c) { return MaterialEffects::Resolve(c, &material, &block); };
    EXPECT_EQ(resolve(Rgba{1, 1, 1, 1}).color, (Rgba{1, 1, 1, 1}));

    material.SetFloat("_Alpha", 0.5f);
    material.SetColor("_Color", Rgba{1, 0.5f, 1, 1});
    // The factors multiply: alpha 0.8 x 0.5 = 0.4, green 1 x 0.5 = 0.5.
    EXPECT_EQ(resolve(Rgba{1, 1, 1, 0.8f}).color, (Rgba{1, 0.5f, 1, 0.4f}));
    block.SetFloat("_Alpha", 1);  // the block wins over the material
    // The block's 1 replaces the material's 0.5 and is not multiplied with it; otherwise this
    // would still be 0.4.
    EXPECT_EQ(resolve(Rgba{1, 1, 1, 0.8f}).color.a, 0.8f);

    // Metal tint: lerp(white, _MainColor, clamp01(_MainColorAlpha)).
    block.SetColor("_MainColor", Rgba{0, 0.5f, 1, 1});
    // The material's _Color still halves green. At 0.5 the tint's green is halfway from 1 to 0.5,
    // so 0.75, and 0.75 x 0.5 = 0.375. The rows 2.5 and -1 repeat the results of 1 and 0 because
    // the strength is clamped.
    const struct {
        float alpha;
        Rgba color;
    } tints[] = {{0, {1, 0.5f, 1, 1}}, {0.5f, {0.5f, 0.375f, 1, 1}}, {1, {0, 0.25f, 1, 1}}, {2.5f, {0, 0.25f, 1, 1}}, {-1, {1, 0.5f, 1, 1}}};
    for (const auto& t : tints) {
        block.SetFloat("_MainColorAlpha", t.alpha);
        const Rgba c = resolve(Rgba{1, 1, 1, 1}).color;
        EXPECT_NEAR(c.r, t.color.r, 1e-6f) << t.alpha;
        EXPECT_NEAR(c.g, t.color.g, 1e-6f) << t.alpha;
        EXPECT_NEAR(c.b, t.color.b, 1e-6f) << t.alpha;
    }
    // The stored alpha is kept, not applied.
    block.SetFloat("_DefaultAlpha", 0.25f);
    EXPECT_EQ(resolve(Rgba{1, 1, 1, 1}).color.a, 1.0f);
    EXPECT_TRUE(block.HasProperty("_DefaultAlpha"));
    // Writing to the block leaves the material without the property.
    EXPECT_FALSE(material.HasProperty("_DefaultAlpha"));
    block.SetFloat("_HitAlpha", 3);
    // A hit value of 3 is clamped to 1.
    EXPECT_EQ(resolve(Rgba{}).hitAlpha, 1.0f);
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

TEST_F(WorldDrawingTest, ACameraWithATargetTextureDrawsIntoItFirst) {
    auto& minimap = GameObject::Create("MinimapCamera");
    Transform::Of(minimap).localPosition = {0, 0, -10};
    auto& second = minimap.AddComponent<Camera>();
    second.targetTexture = std::make_shared<RenderTexture>(64, 64);
    second.cullingMask = 1u << Layers::kMinimap;
    // The depth does not delay this camera: the order expected below still has its texture filled
    // before the main camera draws.
    second.depth = 5;
    second.backgroundColor = Rgba{0, 0, 0, 0};
    auto& outline = Sprite("Outline", {0, 0, 0}, Frame("Sprites/outline"));
    Transform::Of(outline.gameObject()).layer = Layers::kMinimap;
    Sprite("Ground", {0, 0, 1}, Frame("Sprites/ground"));
    // Without this narrower mask the outline would be drawn on the screen as well and appear twice
    // in the order.
    camera->cullingMask = 1u << Layers::kDefault;
    Engine::Tick();
    std::vector<std::string> order;
    // Clears and background images are skipped, so the list holds just target changes and sprites.
    for (const auto& c : backend->Recorded().Commands()) {
        if (c.kind == Kind::BeginTarget) order.push_back("begin " + c.target);
        if (c.kind == Kind::EndTarget) order.push_back("end");
        if (c.kind == Kind::Geometry) order.push_back(c.geometry.sprite);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"begin " + second.targetTexture->Key(), "Sprites/outline", "end", "Sprites/ground"}));
    // In the 64 x 64 texture, size 5: 6.4 pixels a unit, so the 2 x 1 bar is 12.8 x 6.4 pixels, centred.
    for (const auto& c : backend->Recorded().Commands()) {
        // The order check above makes sure this branch is reached; the loop alone would pass with
        // no outline at all.
        if (c.kind == Kind::Geometry && c.geometry.sprite == "Sprites/outline") {
            EXPECT_NEAR(c.geometry.vertices[0].x, 32 - 6.4f, 1e-3f);
            // Vertex 0 is the bottom left corner, and pixel y grows downwards, so half the height
            // is added.
            EXPECT_NEAR(c.geometry.vertices[0].y, 32 + 3.2f, 1e-3f);
        }
    }
}

TEST_F(WorldDrawingTest, ShapesBecomeRuntimeSpritesOnce) {
    const SpriteFrame circle = ShapeSprites::Circle(16);
    // The same size gives the same key, so repeated calls share one sprite, while another size
    // gets its own.
    EXPECT_EQ(ShapeSprites::Circle(16).key, circle.key);
    EXPECT_NE(ShapeSprites::Circle(17).key, circle.key);
    EXPECT_EQ(circle.pixelSize, glm::vec2(16, 16));
    // The key can be loaded like that of an image, though no file stands behind it.
    EXPECT_EQ(SpriteFrame::Load(circle.key).pixelSize, glm::vec2(16, 16));

    // Pixels are stored row by row, 4 bytes each with alpha last: (8, 8) at width 16 is byte (8 x
    // 16 + 8) x 4 + 3 = 547.
    auto alphaAt = [](const std::vector<uint8_t>& rgba, int width, int x, int y) { return rgba[(y * width + x) * 4 + 3]; };
    const auto disc = ShapeSprites::CirclePixels(16);
    EXPECT_EQ(alphaAt(disc, 16, 8, 8), 255);
    EXPECT_EQ(alphaAt(disc, 16, 0, 0), 0);
    EXPECT_GT(alphaAt(disc, 16, 0, 8), 200);  // the edge pixel, nearly all inside
    EXPECT_LT(alphaAt(disc, 16, 0, 8), 255);
    const auto box = ShapeSprites::RoundedBoxPixels(20, 10, 4);
    EXPECT_EQ(alphaAt(box, 20, 0, 0), 0);     // a rounded corner
    EXPECT_EQ(alphaAt(box, 20, 10, 0), 255);  // the straight top edge
    EXPECT_EQ(alphaAt(box, 20, 0, 5), 255);
    const auto tri = ShapeSprites::TrianglePixels(20, 20);
    EXPECT_EQ(alphaAt(tri, 20, 10, 3), 255);  // below the apex
    EXPECT_EQ(alphaAt(tri, 20, 1, 1), 0);     // beside it
    EXPECT_EQ(alphaAt(tri, 20, 1, 19), 255);  // along the base
}

TEST_F(WorldDrawingTest, ASpriteFrameIsSizedFromItsImage) {
    enginetest::TempFolder root;
    std::filesystem::create_directories(root.Path() / "Sprites");
    const std::string png = png::Encode(6, 3, std::vector<uint8_t>(6 * 3 * 4, 255));
    // The stream is a temporary, closed at the end of this statement, so the whole image is on
    // disk before it is loaded.
    std::ofstream(root.Path() / "Sprites/wide.png", std::ios::binary) << png;
    Resources::SetRoot(root.Path());
    // Sizes remembered from earlier loads are dropped, here so that the file is measured and again
    // at the end so that later tests do not see this folder's sizes.
    SpriteFrame::ForgetSizesForTests();
    const SpriteFrame frame = SpriteFrame::Load("Sprites/wide");
    EXPECT_EQ(frame.key, "Sprites/wide");
    EXPECT_EQ(frame.pixelSize, glm::vec2(6, 3));
    // A loaded frame has 100 pixels a unit: 6 pixels are 0.06 units.
    EXPECT_EQ(frame.WorldSize(), glm::vec2(0.06f, 0.03f));
    EXPECT_TRUE(SpriteFrame::Load("Sprites/missing").Empty());
    EXPECT_TRUE(SpriteFrame::Load("../outside").Empty());
    Resources::ResetForTests();
    SpriteFrame::ForgetSizesForTests();
}

TEST_F(WorldDrawingTest, ParticlesAreSpriteQuadsThatEndTheirObjectWhenDone) {
    auto& go = GameObject::Create("Sparks");
    auto& fx = go.AddComponent<ParticleEmitter>();
    fx.sprite = Frame("Sprites/spark");
    fx.burst = 4;
    fx.rate = 10;
    fx.duration = 0.5f;
    fx.lifetime = 0.3f;
    fx.speed = 2;
    fx.spreadDegrees = 0;  // straight up
    fx.destroyWhenDone = true;
    // The handle turns false once the object is destroyed, which a plain reference could not tell.
    Handle<GameObject> alive = &go;
    Engine::Tick(0.1);  // starts: the burst, one more particle for the 0.1 s
    EXPECT_TRUE(fx.IsPlaying());
    // The burst of 4 plus 10 a second x 0.1 s = 1 makes 5.
    ASSERT_EQ(fx.Particles().size(), 5u);
    // The first particle has moved for the whole step: 2 units a second x 0.1 s.
    EXPECT_NEAR(fx.Particles()[0].position.y, 0.2f, 1e-5f);
    auto drawn = Geometry();
    ASSERT_EQ(drawn.size(), 1u);
    // The 5 particles share one command, with 4 vertices each.
    EXPECT_EQ(drawn[0].geometry.vertices.size(), 20u);

    fx.flipX = true;
    fx.Simulate(0);
    // The loop stops as soon as the object is gone; from then on go and fx refer to nothing and
    // must not be used.
    for (int i = 0; i < 10 && alive; ++i) Engine::Tick(0.1);
    EXPECT_FALSE(alive);  // half a second of emission, 0.3 s of life, then destroyed
}

TEST_F(WorldDrawingTest, ALoopingEmitterKeepsGoingUntilStopped) {
    auto& fx = GameObject::Create("Smoke").AddComponent<ParticleEmitter>();
    fx.loop = true;
    fx.duration = 0.2f;
    fx.rate = 20;
    fx.lifetime = 0.1f;
    // With this off, the tick below leaves the emitter idle until Play is called.
    fx.playOnAwake = false;
    Engine::Tick(0.1);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    // One second in all, five times the duration, so an emitter that did not loop would have
    // ended.
    for (int i = 0; i < 10; ++i) fx.Simulate(0.1f);
    EXPECT_TRUE(fx.IsPlaying());
    // A step emits 20 x 0.1 = 2 particles, and those of the step before have used up their 0.1 s.
    EXPECT_EQ(fx.Particles().size(), 2u);
    fx.Stop();
    // Stopping ends the emission but lets living particles run out, hence further steps before the
    // check.
    fx.Simulate(0.1f);
    fx.Simulate(0.1f);
    EXPECT_FALSE(fx.IsAlive());
}

}  // namespace
}  // namespace engine
