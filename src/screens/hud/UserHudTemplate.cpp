/*
 * Builds the player plate in code and registers it under the path that UserHud names. The root
 * gets the UserHud component, and each child made after it is wired into that component's handles.
 * Two layouts are built by the same helper, one for the local player and one for others, and both
 * state widgets are handed over at the end. UserHud::SetData later shows one of them and hides the
 * other.
 */
#include "screens/hud/UserHudTemplate.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Transform.hpp"
#include "play/ui/PlateTemplates.hpp"
#include "screens/hud/UserHud.hpp"

namespace Zelk::Screens::Hud {

namespace {

using Zelk::Scene::Play::UI::UserStateHud;

// Adds the rect and returns it, so a caller can adjust it further or keep its address.
engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// Builds a dark background with a coloured fill on top and returns the fill, which is the part
// whose amount changes.
engine::Image& Bar(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Color colour) {
    auto& back = engine::GameObject::Create(name, &parent);
    Rect(back, at, {120, 10});
    back.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    auto& fill = engine::GameObject::Create("Fill", &back);
    Rect(fill, {0, 0}, {120, 10});
    auto& image = fill.AddComponent<engine::Image>();
    // The Filled type lets the fill amount cut the image down; a plain image would stay at full
    // width.
    image.type = engine::Image::Type::Filled;
    image.color = colour;
    return image;
}

// Both layouts get the same widgets and differ in the HP colour: green for the local player, red
// for others.
UserStateHud& Layout(engine::GameObject& layout, bool mine) {
    Rect(layout, {0, 0}, {120, 40});
    auto& state = layout.AddComponent<UserStateHud>();
    state.hpImage = &Bar(layout, "Hp", {0, -14}, mine ? engine::Color{0.3f, 0.9f, 0.3f, 1} : engine::Color{0.9f, 0.3f, 0.3f, 1});
    auto& hpText = engine::GameObject::Create("HpText", &layout);
    Rect(hpText, {0, -14}, {120, 14});
    state.hpText = &hpText.AddComponent<engine::Text>();
    state.hpText->fontSize = 12;
    // The bar and the cell list sit at the same place. UserHud::UpdateMp shows at most one of them
    // at a time.
    auto& ammoBar = engine::GameObject::Create("AmmoBar", &layout);
    Rect(ammoBar, {0, -26}, {120, 6});
    state.ammoImageObj = &ammoBar;
    state.ammoImage = &Bar(ammoBar, "Ammo", {0, 0}, {1, 0.8f, 0.2f, 1});
    auto& list = engine::GameObject::Create("AmmoList", &layout);
    Rect(list, {0, -26}, {120, 6});
    state.ammoObjList = &list;
    auto& cells = engine::GameObject::Create("Cells", &list);
    auto& cellsRect = Rect(cells, {0, 0}, {120, 6});
    cellsRect.StretchToParent();
    cells.AddComponent<engine::HorizontalLayoutGroup>().spacing = 2;
    // The cells are not built here: the widget gets their parent and the path of their template.
    state.cellContentParent = &cellsRect;
    state.ammoCellPrefab = Zelk::Scene::Play::UI::kAmmoCellPath;
    return state;
}

}  // namespace

void RegisterUserHudTemplate() {
    engine::Resources::RegisterTemplate(UserHud::kPrefabPath, [](engine::GameObject& root) {
        // Scales layout units down to world units: the 160 by 60 root becomes 1.6 by 0.6.
        engine::Transform::Of(root).localScale = {0.01f, 0.01f, 1.0f};
        Rect(root, {0, 0}, {160, 60});
        auto& hud = root.AddComponent<UserHud>();
        auto& animated = engine::GameObject::Create("AnimatedRoot", &root);
        hud.animatedRoot = &Rect(animated, {0, 40}, {10, 10});
        auto& name = engine::GameObject::Create("Name", &root);
        Rect(name, {0, 10}, {160, 24});
        hud.nameText = &name.AddComponent<engine::Text>();
        hud.nameText->fontSize = 20;
        auto& tagObject = engine::GameObject::Create("PartyTag", &root);
        Rect(tagObject, {-72, 10}, {20, 20});
        auto& tag = tagObject.AddComponent<Party::PartyTag>();
        tag.backgroundImage = &tagObject.AddComponent<engine::Image>();
        auto& number = engine::GameObject::Create("Number", &tagObject);
        Rect(number, {0, 0}, {20, 20});
        tag.numberText = &number.AddComponent<engine::Text>();
        tag.numberText->fontSize = 14;
        // Badge and party HP bar start hidden; UserHud::SetActivePartyInfo turns them on.
        tagObject.SetActive(false);
        hud.partyTag = &tag;
        auto& partyHp = engine::GameObject::Create("PartyHp", &root);
        Rect(partyHp, {0, -4}, {120, 8});
        Bar(partyHp, "Bar", {0, 0}, {0.3f, 0.6f, 1, 1});
        partyHp.SetActive(false);
        hud.hpObject = &partyHp;
        auto& mine = engine::GameObject::Create("MyLayout", &root);
        auto& other = engine::GameObject::Create("OtherLayout", &root);
        hud.myObject = &mine;
        hud.otherObject = &other;
        // The widgets must be handed over before the first SetData, which picks between them.
        hud.SetLayouts(&Layout(mine, true), &Layout(other, false));
    });
}

}  // namespace Zelk::Screens::Hud
