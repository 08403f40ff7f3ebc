/*
 * Registers builders that draw the map's templates from shape sprites, under the paths by which
 * MapLoader and PlacePortal name them. RegisterMapTemplates walks the themes, levels and portal
 * variants; the functions it calls work out colours at once and capture them by value in the
 * builder given to Resources. Path spellings, part names and the tile set's child names are
 * therefore a contract with the layout code and must change together with it.
 */
#include "play/map/MapTemplates.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/ShapeSprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/BoxCollider2D.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "play/map/MapLayout.hpp"
#include "play/map/MapThemeName.hpp"

namespace Zelk::Scene::Play {

namespace {

using Zelk::Network::MetaData::MapTheme;
using engine::Rgba;

constexpr float kEdge = 1.0f;  // thickness of the edge pieces

// A field theme and its town share one base colour. A value outside the cases gets mid grey, so a
// cast integer still yields a colour.
Rgba Ground(MapTheme theme) {
    switch (theme) {
        case MapTheme::FOREST:
        case MapTheme::FOREST_TOWN: return {0.36f, 0.62f, 0.30f, 1};
        case MapTheme::CITY:
        case MapTheme::CITY_TOWN: return {0.55f, 0.57f, 0.60f, 1};
        case MapTheme::SNOW:
        case MapTheme::SNOW_TOWN: return {0.86f, 0.91f, 0.96f, 1};
        case MapTheme::BEACH:
        case MapTheme::BEACH_TOWN: return {0.93f, 0.85f, 0.62f, 1};
        case MapTheme::DESERT:
        case MapTheme::DESERT_TOWN: return {0.86f, 0.66f, 0.38f, 1};
        case MapTheme::WIND:
        case MapTheme::WIND_TOWN: return {0.60f, 0.82f, 0.78f, 1};
        case MapTheme::FACTORY:
        case MapTheme::FACTORY_TOWN: return {0.42f, 0.40f, 0.38f, 1};
    }
    return {0.5f, 0.5f, 0.5f, 1};
}

// Alpha is left alone, so shading does not make a piece translucent: a green of 0.62 scaled by
// 0.55 becomes 0.341.
Rgba Scaled(Rgba c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 position) {
    auto& child = engine::GameObject::Create(name, &parent);
    engine::Transform::Of(child).localPosition = position;
    return child;
}

// A box of `size` world units centred on its object, in one quad.
engine::SpriteRenderer& Box(engine::GameObject& object, glm::vec2 size, Rgba color, int order) {
    auto& r = object.AddComponent<engine::SpriteRenderer>();
    // 100 pixels at 100 per unit make a sprite one unit wide, which lets the scale below be the
    // size itself.
    r.sprite = engine::ShapeSprites::RoundedBox(100, 100, 0, 100);
    r.color = color;
    r.sortingOrder = order;
    // The size lives in the object's scale, so children added to this object would be stretched
    // with it.
    engine::Transform::Of(object).localScale = {size.x, size.y, 1.0f};
    return r;
}

// A strip tiled from its bottom-left corner over `size`, in tiles of `tile` units.
engine::SpriteRenderer& Strip(engine::GameObject& object, glm::vec2 size, float tile, Rgba color, int order) {
    auto& r = object.AddComponent<engine::SpriteRenderer>();
    // 64 pixels at 64 / tile per unit make one tile `tile` units wide: a tile of 2 gives 32 pixels
    // per unit.
    r.sprite = engine::ShapeSprites::RoundedBox(64, 64, 12, 64.0f / tile);
    // With the pivot at the bottom left, a larger size extends the strip only right and up.
    // StretchTile relies on this: a centred pivot would push half the growth out of the map.
    r.sprite.pivot = {0.0f, 0.0f};
    r.drawMode = engine::SpriteDrawMode::Tiled;
    r.size = size;
    r.color = color;
    r.sortingOrder = order;
    return r;
}

void Wall(engine::GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size, Rgba color) {
    auto& wall = Child(parent, name, {center.x, center.y, 0.0f});
    Box(wall, size, color, 2);
    auto& t = engine::Transform::Of(wall);
    // Puts the wall on the collider layer, so queries with a layer mask can pick it out.
    t.layer = engine::Layers::kCollider;
    // The collider is in the object's (scaled) units: one by one covers the box.
    wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
}

void RegisterFieldParts(MapTheme theme, int level) {
    // Each level darkens the ground by 5% of the theme's colour, down to 0.75 at level 5. Edge and
    // corner are scaled from the darkened ground and so keep their contrast: the edge at level 5
    // is 0.75 * 0.55 = 0.4125 of the theme's colour.
    const Rgba ground = Scaled(Ground(theme), 1.0f - 0.05f * static_cast<float>(level));
    const Rgba edge = Scaled(ground, 0.55f);
    const Rgba corner = Scaled(ground, 0.4f);
    const float c = kMapCell;
    // Uses the same path function as MapLoader, so the part names passed here must match those in
    // MapPartNames().
    auto reg = [&](std::string_view part, engine::TemplateBuilder build) {
        engine::Resources::RegisterTemplate(FieldPartPath(theme, level, part), std::move(build));
    };
    // A part's origin is the bottom-left corner of its cell, so the centred box is moved by half a
    // cell. Shifts in multiples of 20 then join the squares without gaps.
    reg("Field", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Box(Child(root, "Ground", {c / 2, c / 2, 1.0f}), {c, c}, ground, 0);
    });
    reg("Outer_Bot", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Wall(root, "Edge", {c / 2, kEdge / 2}, {c, kEdge}, edge);
    });
    // Lies inside the top of its cell: centred at y = 19.5 and 1 thick, it covers 19 to 20. After
    // the shift by T it ends at the top of the last row.
    reg("Outer_Top", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Wall(root, "Edge", {c / 2, c - kEdge / 2}, {c, kEdge}, edge);
    });
    reg("Outer_Left", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Wall(root, "Edge", {kEdge / 2, c / 2}, {kEdge, c}, edge);
    });
    reg("Outer_Right", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Wall(root, "Edge", {c - kEdge / 2, c / 2}, {kEdge, c}, edge);
    });
    // The corner square is 1.6 wide and centred where two edges cross. At the low end it covers
    // -0.3 to 1.3, hiding the join and standing out 0.3 beyond the edges.
    auto cornerAt = [=](float x, float y) {
        return [=](engine::GameObject& root) {
            engine::Transform::Of(root);
            Wall(root, "Corner", {x, y}, {kEdge * 1.6f, kEdge * 1.6f}, corner);
        };
    };
    reg("Outer_CornerLB", cornerAt(kEdge / 2, kEdge / 2));
    reg("Outer_CornerLT", cornerAt(kEdge / 2, c - kEdge / 2));
    reg("Outer_CornerRB", cornerAt(c - kEdge / 2, kEdge / 2));
    reg("Outer_CornerRT", cornerAt(c - kEdge / 2, c - kEdge / 2));
    // The tile set: trims along the four sides and a pattern over the ground, stretched by name.
    const Rgba trim = Scaled(ground, 0.8f);
    const Rgba pattern = Scaled(ground, 0.92f);
    // The child names are read by TileStretchFor; a child renamed to something it does not match
    // would stay one cell in size.
    reg("Tile", [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        // Covers y 18 to 19, flush against the edge wall at 19 to 20. The other trims touch their
        // walls in the same way.
        Strip(Child(root, "Top", {0, c - 2.0f, 0.5f}), {c, 1.0f}, 2.0f, trim, 1);
        Strip(Child(root, "Bot", {0, 1.0f, 0.5f}), {c, 1.0f}, 2.0f, trim, 1);
        Strip(Child(root, "Left", {1.0f, 0, 0.5f}), {1.0f, c}, 2.0f, trim, 1);
        Strip(Child(root, "Right", {c - 2.0f, 0, 0.5f}), {1.0f, c}, 2.0f, trim, 1);
        auto& dots = Child(root, "Tile", {0, 0, 0.8f});
        auto& r = dots.AddComponent<engine::SpriteRenderer>();
        // One dot tile is 5 units wide, so a 20-unit cell holds four by four of them.
        r.sprite = engine::ShapeSprites::Circle(32, 32.0f / 5.0f);
        r.sprite.pivot = {0.0f, 0.0f};
        r.drawMode = engine::SpriteDrawMode::Tiled;
        r.size = {c, c};
        r.color = pattern;
        // The same order as the ground square, from which the pattern differs in depth: 0.8
        // against 1.0.
        r.sortingOrder = 0;
    });
}

void RegisterTown(MapTheme theme) {
    // Towns have no levels; their ground is a little brighter than the theme's base colour.
    const Rgba ground = Scaled(Ground(theme), 1.08f);
    const Rgba edge = Scaled(ground, 0.5f);
    const float w = kTownWidth;
    const float h = kTownHeight;
    // A town is a single template at full size, walls included, so it needs neither grid shifts
    // nor stretching.
    engine::Resources::RegisterTemplate(TownMapPath(theme), [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        Box(Child(root, "Ground", {w / 2, h / 2, 1.0f}), {w, h}, ground, 0);
        Box(Child(root, "Plaza", {w / 2, h / 2, 0.9f}), {w / 3, h / 3}, Scaled(ground, 0.9f), 0);
        Wall(root, "Edge_Bot", {w / 2, kEdge / 2}, {w, kEdge}, edge);
        Wall(root, "Edge_Top", {w / 2, h - kEdge / 2}, {w, kEdge}, edge);
        Wall(root, "Edge_Left", {kEdge / 2, h / 2}, {kEdge, h}, edge);
        Wall(root, "Edge_Right", {w - kEdge / 2, h / 2}, {kEdge, h}, edge);
    });
}

// Mixes the theme's colour half and half with white, so the glow stays light for dark themes: a
// green of 0.62 becomes 0.5 + 0.31 = 0.81.
Rgba PortalGlow(int targetTheme) {
    Rgba c = Ground(static_cast<MapTheme>(targetTheme));
    return {0.5f + c.r / 2, 0.5f + c.g / 2, 0.5f + c.b / 2, 0.85f};
}

void RegisterPortal(int level, const std::string& variant) {
    // Red falls with the level, from 0.45 at level 0 to 0.18 at level 9.
    const Rgba stone{0.45f - 0.03f * static_cast<float>(level), 0.30f, 0.62f, 1};
    // Must spell the path as PlacePortal does: level 3 with variant " 1" gives "bg_Portal_3 1",
    // space included.
    engine::Resources::RegisterTemplate(fmt::format("Prefabs/Map/Common/bg_Portal_{0}{1}", level, variant),
                                        [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        // An arch: two pillars and a round top, the opening dark.
        auto& opening = Child(root, "Opening", {0, 1.4f, 0.2f});
        // Centred at y = 1.4 and 2.8 high, the opening stands on y = 0. Its sides at x = -0.8 and
        // 0.8 meet the inner sides of the pillars.
        Box(opening, {1.6f, 2.8f}, {0.12f, 0.08f, 0.2f, 1}, 3);
        Box(Child(root, "PillarL", {-1.0f, 1.4f, 0.1f}), {0.4f, 2.8f}, stone, 4);
        Box(Child(root, "PillarR", {1.0f, 1.4f, 0.1f}), {0.4f, 2.8f}, stone, 4);
        auto& top = Child(root, "Arch", {0, 2.8f, 0.3f});
        auto& r = top.AddComponent<engine::SpriteRenderer>();
        r.sprite = engine::ShapeSprites::Circle(100, 100);
        r.color = stone;
        r.sortingOrder = 3;
        // Flattens a one-unit circle into an ellipse centred on the pillar tops. Its width of 2.4
        // equals the pillars' outer span, from -1.2 to 1.2.
        engine::Transform::Of(top).localScale = {2.4f, 1.6f, 1.0f};
        // Carries no renderer; what counts is its offset, which goes from 1.2 to 2.4 when a
        // placement asks for doubling.
        Child(root, "FXRoot", {0, 1.2f, 0});
    });
}

void RegisterPortalEffect(int targetTheme, const std::string& side) {
    // Yields the same text as PlacePortal's effectPath only for a field theme, because "_TOWN" is
    // not cut off here.
    const std::string name = "Prefabs/Map/Common/FX/Portal_" +
                             std::string{MapThemeName(static_cast<MapTheme>(targetTheme))} + side;
    const Rgba glow = PortalGlow(targetTheme);
    engine::Resources::RegisterTemplate(name, [=](engine::GameObject& root) {
        engine::Transform::Of(root);
        auto& swirl = Child(root, "Glow", {0, 0.2f, 0});
        auto& r = swirl.AddComponent<engine::SpriteRenderer>();
        r.sprite = engine::ShapeSprites::Circle(64, 64.0f / 1.4f);
        r.color = glow;
        r.sortingOrder = 5;
        auto& sparks = Child(root, "Sparks", {0, 0.2f, 0});
        auto& p = sparks.AddComponent<engine::ParticleEmitter>();
        p.sprite = engine::ShapeSprites::Circle(16, 80);
        p.loop = true;
        p.rate = 8;
        p.lifetime = 1.2f;
        p.speed = 0.8f;
        p.size = 0.15f;
        p.startColor = glow;
        p.sortingOrder = 6;
    });
}

}  // namespace

void RegisterMapTemplates() {
    // Relies on the themes being numbered from 0 without gaps and on FACTORY_TOWN being the last;
    // a theme added after it would get no templates.
    for (int theme = 0; theme <= static_cast<int>(MapTheme::FACTORY_TOWN); ++theme) {
        const auto t = static_cast<MapTheme>(theme);
        if (IsTownTheme(t)) {
            RegisterTown(t);
            continue;
        }
        for (int level = 0; level <= kMaxThemeLevel; ++level) RegisterFieldParts(t, level);
    }
    for (int level = 0; level <= 9; ++level) {
        // These are the three variants PlacePortal can choose, so each level from 0 to 9 has an
        // arch for every side.
        for (const char* variant : {"", " 1", "_1"}) RegisterPortal(level, variant);
    }
    // Effects are named by the target's theme without "_TOWN", so field themes cover all.
    for (int theme = 0; theme <= static_cast<int>(MapTheme::FACTORY_TOWN); ++theme) {
        if (IsTownTheme(static_cast<MapTheme>(theme))) continue;
        // The same four suffixes that PortalPlacement::side can hold.
        for (const char* side : {"", "_Front", "_Back", "_Side"}) RegisterPortalEffect(theme, side);
    }
}

}  // namespace Zelk::Scene::Play
