/*
 * Registers builder functions under the prefab paths; each builder gets an empty root, adds the
 * children and components, and stores them in the handles of the widget it attaches. The widgets'
 * own SetData and marker code rely on what is built here: which handles are filled, the order of
 * children and which objects start hidden. Registration has to come before the first instantiation
 * of a path. The small helpers at the top do the repeated work of sizing, placing and labelling.
 */
#include "play/ui/PlateTemplates.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Transform.hpp"
#include "play/ui/ChatBalloon.hpp"
#include "play/ui/HpAnimatedText.hpp"
#include "play/ui/MonsterHud.hpp"
#include "play/ui/ObjectHud.hpp"
#include "play/ui/QuestHud.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

// World-canvas units: a plate is about one world unit wide.
constexpr float kUnit = 0.01f;
// The monsters' and NPCs' name plates are drawn larger, so their names read at the play
// camera's size: a plate about three and a half world units wide.
constexpr float kNamePlateUnit = 0.025f;

// Adds a new RectTransform on each call, so it is meant to run once per object; Placed and Label
// already call it for theirs.
engine::RectTransform& Rect(engine::GameObject& object, float w, float h) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {w, h};
    return rect;
}

// The text sits on a child object of its own, not on the parent, and is returned so that the
// caller can store it in a handle or set its words at once.
engine::Text& Label(engine::GameObject& parent, const char* name, int size, engine::Color colour) {
    auto& object = engine::GameObject::Create(name, &parent);
    Rect(object, 300, 60);
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = size;
    text.color = colour;
    return text;
}

// Sizes below the root are then in hundredths of a world unit: the balloon's 320 become 3.2 units,
// the quest marker's 60 become 0.6. Depth keeps its scale of 1.
void Scaled(engine::GameObject& root) {
    engine::Transform::Of(root).localScale = {kUnit, kUnit, 1.0f};
}

engine::RectTransform& Placed(engine::GameObject& object, engine::Vector2 at, float w, float h) {
    auto& rect = Rect(object, w, h);
    rect.anchoredPosition = at;
    return rect;
}

// The name and the part balloons follow, shared by the monster's and the NPC's plates.
void PlateBase(engine::GameObject& root, CharacterHud& hud, float nameY, engine::Color nameColour) {
    auto& animated = engine::GameObject::Create("AnimatedRoot", &root);
    // The anchor stands 40 above the name, whichever plate it is: at y 62 for a monster (name at
    // 22) and at y 24 for an NPC (name at -16). At the name plates' scale those 40 are one world
    // unit.
    hud.animatedRoot = &Placed(animated, {0, nameY + 40}, 10, 10);
    auto& name = engine::GameObject::Create("Name", &root);
    Placed(name, {0, nameY}, 300, 30);
    auto& label = name.AddComponent<engine::Text>();
    label.fontSize = 22;
    label.color = nameColour;
    label.alignment = engine::TextAnchor::MiddleCenter;
    hud.nameText = &label;
}

// Both builders set the larger scale themselves instead of calling Scaled: 140 x 0.025 makes the
// monster's plate 3.5 world units wide, and 200 x 0.025 the NPC's 5.
void RegisterNamePlates() {
    engine::Resources::RegisterTemplate(MonsterHud::kPrefabPath, [](engine::GameObject& root) {
        engine::Transform::Of(root).localScale = {kNamePlateUnit, kNamePlateUnit, 1.0f};
        Rect(root, 140, 50);
        auto& hud = root.AddComponent<MonsterHud>();
        PlateBase(root, hud, 22, {1, 0.9f, 0.85f, 1});
        auto& back = engine::GameObject::Create("HpBack", &root);
        Placed(back, {0, 0}, 120, 12);
        back.AddComponent<engine::Image>().color = {0, 0, 0, 0.65f};
        auto& fill = engine::GameObject::Create("Hp", &back);
        // Four less than the back in both directions, which leaves a dark rim of 2 on each side of
        // the bar.
        Placed(fill, {0, 0}, 116, 8);
        auto& image = fill.AddComponent<engine::Image>();
        image.type = engine::Image::Type::Filled;
        image.color = {0.9f, 0.25f, 0.2f, 1};
        hud.hpImage = &image;
    });
    engine::Resources::RegisterTemplate(ObjectHud::kPrefabPath, [](engine::GameObject& root) {
        engine::Transform::Of(root).localScale = {kNamePlateUnit, kNamePlateUnit, 1.0f};
        Rect(root, 200, 60);
        auto& hud = root.AddComponent<ObjectHud>();
        PlateBase(root, hud, -16, {1, 0.95f, 0.6f, 1});
        auto& role = engine::GameObject::Create("RoleLayout", &root);
        // Icon and job name both hang under this row, so ObjectHud::SetData hides or shows the two
        // with a single SetActive.
        hud.roleLayout = &Placed(role, {0, -42}, 200, 24);
        auto& icon = engine::GameObject::Create("JobIcon", &role);
        Placed(icon, {-34, 0}, 22, 22);
        auto& iconImage = icon.AddComponent<engine::Image>();
        iconImage.color = {1, 0.85f, 0.4f, 1};
        hud.npcJobIcon = &iconImage;
        auto& job = engine::GameObject::Create("JobName", &role);
        // Measured from their centres, the icon spans -45 to -23 and this text starts at -23 (42 -
        // 65), so widening either one makes them overlap.
        Placed(job, {42, 0}, 130, 24);
        auto& jobText = job.AddComponent<engine::Text>();
        jobText.fontSize = 18;
        jobText.alignment = engine::TextAnchor::MiddleLeft;
        jobText.color = {0.85f, 0.85f, 0.9f, 1};
        hud.npcJobName = &jobText;
    });
}

}  // namespace

void RegisterPlateTemplates() {
    RegisterNamePlates();
    engine::Resources::RegisterTemplate(HpAnimatedText::kPrefabPath, [](engine::GameObject& root) {
        Scaled(root);
        Rect(root, 200, 60);
        auto& number = root.AddComponent<HpAnimatedText>();
        number.text = &Label(root, "Text", 40, {1, 1, 1, 1});
        number.normalColor = {1, 1, 1, 1};
        number.criticalColor = {1, 0.55f, 0.1f, 1};
        number.dodgeColor = {0.75f, 0.75f, 0.8f, 1};
    });
    engine::Resources::RegisterTemplate(ChatBalloon::kPrefabPath, [](engine::GameObject& root) {
        Scaled(root);
        Rect(root, 320, 80);
        auto& balloon = root.AddComponent<ChatBalloon>();
        // The group sits on the root, above both the background and the text, so one alpha covers
        // the whole balloon.
        balloon.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
        auto& back = engine::GameObject::Create("Background", &root);
        Rect(back, 320, 80);
        back.AddComponent<engine::Image>().color = {1, 1, 1, 0.9f};
        balloon.chatText = &Label(root, "ChatText", 24, {0.1f, 0.1f, 0.1f, 1});
    });
    engine::Resources::RegisterTemplate(QuestHud::kPrefabPath, [](engine::GameObject& root) {
        Scaled(root);
        Rect(root, 60, 60);
        auto& quest = root.AddComponent<QuestHud>();
        // Colours and marks go by quest status less one: index 0 is the yellow "!" of status 1,
        // index 1 the grey "?" of status 2, index 2 the blue "?" of status 3.
        const engine::Color colours[3] = {{1, 0.85f, 0.1f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.2f, 0.8f, 1, 1}};
        const char* marks[3] = {"!", "?", "?"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto& marker = engine::GameObject::Create("Marker", &root);
            Rect(marker, 60, 60);
            marker.AddComponent<engine::Image>().color = colours[i];
            Label(marker, "Mark", 40, {0, 0, 0, 1}).SetText(marks[i]);
            // Starts hidden, so a fresh QuestHud shows nothing until SetQuestMarker picks a
            // status.
            marker.SetActive(false);
            quest.questMarkerObjects[i] = &marker;
        }
    });
    engine::Resources::RegisterTemplate(kChatLinePath, [](engine::GameObject& root) {
        // No scale is set here or on the ammunition cell: both keep the size their parent's layout
        // works in.
        Rect(root, 600, 30);
        auto& text = root.AddComponent<engine::Text>();
        text.fontSize = 22;
    });
    engine::Resources::RegisterTemplate(kAmmoCellPath, [](engine::GameObject& root) {
        Rect(root, 10, 12);
        // Empty has to be created before Full: UserStateHud::SetData finds the two looks by child
        // index, 0 and 1, and swapping them would show spent rounds as loaded.
        auto& empty = engine::GameObject::Create("Empty", &root);
        // Stretched because UserStateHud::SetData changes the cell's width later, and both looks
        // have to follow it.
        Rect(empty, 10, 12).StretchToParent();
        empty.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.2f, 0.8f};
        auto& full = engine::GameObject::Create("Full", &root);
        Rect(full, 10, 12).StretchToParent();
        full.AddComponent<engine::Image>().color = {1, 0.8f, 0.2f, 1};
    });
}

}  // namespace Zelk::Scene::Play::UI
