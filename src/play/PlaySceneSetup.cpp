/*
 * Builds the play scene in code. The registered callback first makes the screen stack and its HUD
 * object, then hands the HUD to BuildPlayWorld. That function registers templates, creates the
 * camera rig, member root and map controller, then wires the HUD, and creates the scene controller
 * last. Objects whose components need references are kept inactive while those are filled in, so
 * the order of the steps matters.
 */
#include "play/PlaySceneSetup.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/WorldCanvas.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "play/camera/CameraMath.hpp"
#include "play/camera/CameraScaler.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/camera/WorldCanvasScaler.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/map/MapTemplates.hpp"
#include "play/camera/ShakeTransform.hpp"
#include "play/controller/MapController.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/ui/HudWidgets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/templates/UIRoot.hpp"

namespace Zelk::Scene::Play {

namespace {

// Adds the transform and pins both anchors to one point, so the size given does not stretch with
// the parent. The returned reference lets the caller wire it into other components.
engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Image& Picture(engine::GameObject& object, engine::Color color, bool touchable) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    // Decides whether the image takes touches; purely visual pieces pass false.
    image.raycastTarget = touchable;
    return image;
}

// The movement stick: a touch area at the lower left; its background moves to the press.
void BuildMoveStick(engine::GameObject& hud) {
    auto& area = engine::GameObject::Create("Move", &hud);
    // Held inactive until the joystick has its background and handle.
    area.SetActive(false);
    Rect(area, {0, 0}, {300, 300}, {560, 560});
    // At 2% opacity the area is almost invisible, yet it is the piece that takes the touch. The
    // two images above it are not touchable, so they do not block a press.
    Picture(area, {1, 1, 1, 0.02f}, true);
    auto& background = engine::GameObject::Create("Background", &area);
    auto& backgroundRect = Rect(background, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(background, {1, 1, 1, 0.25f}, false);
    // A child of the background, so it travels along when the background moves to the press.
    auto& handle = engine::GameObject::Create("Handle", &background);
    auto& handleRect = Rect(handle, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Picture(handle, {1, 1, 1, 0.6f}, false);
    auto& stick = area.AddComponent<MoveJoystick>();
    stick.background = &backgroundRect;
    stick.handle = &handleRect;
    // Uses the name "Move" for this stick; AimBehaviour looks its own stick up by name through the
    // same class.
    area.AddComponent<UIInputComponent>("Move");
    area.SetActive(true);
}

}  // namespace

void BuildPlayWorld(engine::GameObject* hud) {
    // Templates are registered before any object of the scene is created.
    RegisterMemberTemplates();
    RegisterCharacterTemplates();
    RegisterMapTemplates();

    // The play camera: orthographic, looking along +z at the map from in front of it; the
    // model render stages' layer is left to their own cameras.
    auto& rig = engine::GameObject::Create("Camera Rig");
    auto& eye = rig.AddComponent<engine::Camera>();
    eye.mainCamera = true;
    eye.orthographicSize = kStandardCameraSize;
    // Clears a single bit and keeps the rest: if the layer number were 5, the mask would lose only
    // 0x20.
    eye.cullingMask = engine::Layers::kEverything & ~(1u << engine::Layers::kRenderTexture);
    eye.backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    rig.AddComponent<CameraScaler>();
    auto& shake = rig.AddComponent<ShakeTransform>();
    auto& camera = rig.AddComponent<FollowCamera>();
    camera.shakeTf = &shake;
    camera.offset = {0, 0, -10};
    // Matches the follow offset, so the rig already stands at the right depth before any following
    // happens.
    engine::Transform::Of(rig).localPosition = {0, 0, -10};
    auto& members = engine::GameObject::Create("RoomMembers");
    engine::GameObject::Create("Map").AddComponent<Controller::MapController>();

    UI::RegisterHudTemplates();
    // The HUD controller wakes once its scene references are set.
    auto& hudObject = engine::GameObject::Create("PlaySceneUI");
    hudObject.SetActive(false);
    auto& hudController = hudObject.AddComponent<Controller::PlaySceneUIController>();
    auto& worldCanvas = engine::GameObject::Create("World Canvas");
    engine::Transform::Of(worldCanvas);
    // Both world canvas components get the same play camera, so scaling and rendering agree on one
    // view.
    worldCanvas.AddComponent<WorldCanvasScaler>().renderCamera = &eye;
    worldCanvas.AddComponent<engine::WorldCanvas>().camera = &eye;
    hudController.worldCanvas = &worldCanvas;

    // Without a caller's HUD, a full-size canvas is made here, and the pointer is redirected so
    // that the steps below need no second path.
    if (hud == nullptr) {
        hud = &engine::GameObject::Create("HUD Canvas");
        hud->AddComponent<engine::Canvas>();
        hud->AddComponent<engine::RectTransform>().StretchToParent();
    }
    // An existing group is reused, so the controller drives the one already on the HUD; a new one
    // is added only when none is found.
    auto* group = hud->GetComponent<engine::CanvasGroup>();
    hudController.canvasGroup = group != nullptr ? group : &hud->AddComponent<engine::CanvasGroup>();
    BuildMoveStick(*hud);
    UI::BuildHudWidgets(*hud, hudController);
    // Must follow the wiring above: activating earlier would wake the controller before its world
    // canvas, canvas group and widgets are in place.
    hudObject.SetActive(true);

    // Made last and inactive until wired, so its creation-time registrations see a whole scene.
    auto& controller = engine::GameObject::Create("PlayScene");
    controller.SetActive(false);
    auto& scene = controller.AddComponent<Controller::PlayScene>();
    scene.followCamera = &camera;
    // Keeps a plain pointer, so the member root has to exist as long as the scene uses it.
    scene.roomMemberRoot = &members;
    controller.SetActive(true);
}

engine::GameObject& BuildPlaySceneUI() {
    auto ui = Zelk::Common::UI::Templates::BuildUIRoot();
    auto& hud = engine::GameObject::Create("HUD", &ui.canvas->gameObject());
    hud.AddComponent<engine::RectTransform>().StretchToParent();
    // Sibling order decides drawing order, so the HUD goes to the front of the list.
    hud.SetAsFirstSibling();
    return hud;
}

void RegisterPlayScene() {
    // Nothing is built at registration; the lambda creates new UI and world objects on each run.
    engine::SceneManager::Register("PlayScene", [] { BuildPlayWorld(&BuildPlaySceneUI()); });
}

}  // namespace Zelk::Scene::Play
