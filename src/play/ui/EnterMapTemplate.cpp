// The enter-map banner's template, built in code: a panel at the top of the screen with the
// map's name, the discovered mark, and the 5 x 5 small map with its markers.

#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "play/ui/UIAnim_EnterMap.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr float kTile = 36;
constexpr float kGap = 4;
constexpr engine::Color kTileColor{0.3f, 0.34f, 0.42f, 0.9f};
constexpr engine::Color kWall{0.75f, 0.75f, 0.78f, 1};
constexpr engine::Color kPortal{0.4f, 0.8f, 1, 1};
constexpr engine::Color kSecurity{1, 0.45f, 0.35f, 1};

// Index 0 is the top left tile and rows run downwards. The pitch is 36 + 4 = 40, counted from the
// middle tile: index 7 is row 1, column 2, so it lies at (0, 40), and index 12 at (0, 0).
void BuildTile(engine::GameObject& parent, int index) {
    const int r = index / 5;
    const int c = index % 5;
    auto& image = Panel(parent, "tile" + std::to_string(index), (c - 2) * (kTile + kGap), (2 - r) * (kTile + kGap), kTile,
                        kTile, kTileColor);
    auto& tile = image.gameObject().AddComponent<EnterMapTile>();
    // North, East, South, West; within a side Wall, Portal, Security.
    const float half = kTile / 2;
    // The middle of each edge, measured from the tile's centre.
    const float offsets[4][2] = {{0, half}, {half, 0}, {0, -half}, {-half, 0}};
    const engine::Color colors[3] = {kWall, kPortal, kSecurity};
    const char* names[3] = {"Wall", "Portal", "Security"};
    for (int side = 0; side < 4; ++side) {
        // East and West bars run up and down, so their length goes into the height and the
        // thickness of 4 into the width.
        const bool vertical = side == 1 || side == 3;
        for (int type = 0; type < 3; ++type) {
            // A wall spans the whole edge at 36, a portal half of it at 18, a security bar a
            // quarter at 9.
            const float length = type == 0 ? kTile : kTile / (type == 1 ? 2.0f : 4.0f);
            auto& bar = Panel(image.gameObject(), std::string(names[type]) + std::to_string(side), offsets[side][0],
                              offsets[side][1], vertical ? 4 : length, vertical ? length : 4, colors[type]);
            bar.gameObject().SetActive(false);
            // The order of the loops fixes the index as side * 3 + type: the East portal is 1 * 3
            // + 1 = 4. Swapping the loops or reordering the names would change what each index
            // means.
            tile.wallPortalList.emplace_back(&bar.gameObject());
        }
    }
}

// Makes one marker with three hidden images on the same spot, stored so that the index in images
// is the kind. BuildBanner hands this function over as markerPrefab, so markers are made by
// calling it with a parent.
MarkerItem& BuildMarker(engine::GameObject& parent) {
    auto& object = Element(parent, "MarkerItem", 0, 0, 20, 20);
    auto& marker = object.AddComponent<MarkerItem>();
    const float sizes[3] = {18, 14, 14};
    for (int kind = 0; kind < 3; ++kind) {
        auto& image = Panel(object, "kind" + std::to_string(kind), 0, 0, sizes[kind], sizes[kind], engine::Color{1, 1, 1, 1});
        image.raycastTarget = false;
        image.gameObject().SetActive(false);
        marker.images.emplace_back(&image);
    }
    return marker;
}

void BuildBanner(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Anchor and pivot share the top centre, so the position below puts the banner's top edge 40
    // under the screen's.
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::ui::V2(0.5f, 1);
    rect.anchoredPosition = engine::ui::V2(0, -40);
    rect.sizeDelta = engine::ui::V2(460, 300);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // Starts invisible, and the two flags below keep the banner from taking clicks meant for what
    // lies behind it.
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& banner = root.AddComponent<UIAnim_EnterMap>();
    banner.canvasEnterMap = &group;
    auto& back = Panel(root, "background", 0, 0, 460, 300, kPanel);
    back.raycastTarget = false;
    auto& name = Label(root, "mapNameText", 0, 120, 400, 44, 30, kTextLight);
    banner.mapNameText = &name;
    auto& mark = TermLabel(root, "discoverObj", "UI/map_discovered", 0, 84, 300, 28, 20, kConfirm);
    // Hidden at first; the banner gets a handle to the object to switch it on.
    mark.gameObject().SetActive(false);
    banner.discoverObj = &mark.gameObject();
    // Five tiles with their gaps make 200 by 200, centred 30 below the banner's middle to leave
    // room for the name above.
    auto& tiles = Element(root, "tileParent", 0, -30, 5 * (kTile + kGap), 5 * (kTile + kGap));
    for (int i = 0; i < 25; ++i) BuildTile(tiles, i);
    banner.tileParent = &tiles;
    // Same place and size as tileParent, so a position means the same point in both.
    auto& markers = Element(root, "markerParent", 0, -30, 5 * (kTile + kGap), 5 * (kTile + kGap));
    banner.markerParent = &markers;
    banner.markerPrefab = BuildMarker;
    // Added after the 25 tiles, so it is the last child of tileParent and the tiles keep child
    // positions 0 to 24.
    auto& here = Panel(tiles, "currentLocatedMarker", 0, 0, 12, 12, engine::Color{1, 1, 1, 1});
    here.raycastTarget = false;
    banner.currentLocatedMarker = here.gameObject().GetComponent<engine::RectTransform>();
    banner.currentLocatedImage = &here;
}

}  // namespace

void UIAnim_EnterMap::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildBanner); }

}  // namespace Zelk::Scene::Play::UI
