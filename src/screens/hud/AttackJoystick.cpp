/*
 * Adds a press, hold and drag state and a weapon display to the fixed stick. A press starts a
 * one-shot timer, and either that timer or a drag sets the flag, which a release clears; each
 * pointer handler runs the base stick first. The weapon icon and frame colour follow the session's
 * weapon index, read once in Start and then on each change.
 */
#include "screens/hud/AttackJoystick.hpp"

#include "foundation/EquipmentData.hpp"
#include "engine/Timer.hpp"
#include "login/session/SessionManager.hpp"
#include "play/input/UIInputComponent.hpp"
#include "screens/items/ItemTier.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens::Hud {

namespace {

using namespace Zelk::Common::UI::Templates;

// Grade colours of the weapon's frame, grade 0 to 5.
const std::vector<engine::Color> kTierColors = {
    {0.7f, 0.7f, 0.72f, 1}, {0.45f, 0.8f, 0.4f, 1}, {0.35f, 0.6f, 0.95f, 1},
    {0.7f, 0.45f, 0.95f, 1}, {0.98f, 0.7f, 0.2f, 1}, {0.95f, 0.3f, 0.3f, 1}};

}  // namespace

void AttackJoystick::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    // Searches the children only when no slot was assigned; BuildAttackStick assigns one.
    if (!currentWeaponSlot) currentWeaponSlot = gameObject().GetComponentInChildren<Zelk::ItemSlot>();
}

engine::Task<void> AttackJoystick::Start() {
    SetUp();
    auto* session = SessionManager::Instance();
    ShowWeapon(session->EquipWeaponIndex());
    // AddTo ties the subscription to this component, which the captured this relies on.
    session->OnUpdateWeaponIndex.SubscribeScoped([this](int index) { ShowWeapon(index); }).AddTo(*this);
    return {};
}

// The page index picks a weapon type, whose code is the key into the equipped items. With no
// login, an index out of range or nothing equipped under that code, it returns early and the
// previous icon and colour stay.
void AttackJoystick::ShowWeapon(int index) {
    const auto& login = SessionManager::Instance()->Session();
    if (!login || index < 0 || index >= static_cast<int>(Zelk::EquipmentData::WeaponTypes.size())) return;
    const auto code = static_cast<int32_t>(Zelk::EquipmentData::WeaponTypes[static_cast<size_t>(index)]);
    const auto found = login->itemEquipments.find(code);
    if (found == login->itemEquipments.end()) return;
    if (auto* slot = currentWeaponSlot.Get()) slot->Initialize(std::make_shared<Zelk::Network::Data::ZelkItemData>(found->second));
    const int grade = found->second.grade;
    // A grade outside the colour list leaves the frame as it was, although the icon has already
    // changed.
    if (auto* frame = tierImage.Get(); frame != nullptr && grade >= 0 && grade < static_cast<int>(tierColors.size())) {
        frame->color = tierColors[static_cast<size_t>(grade)];
    }
}

void AttackJoystick::SetActiveFlag(bool value) {
    active = value;
    if (auto* a = animator.Get()) a->SetBool("Active", value);
}

void AttackJoystick::OnPointerDown(engine::PointerEventData& e) {
    FixedJoystick::OnPointerDown(e);
    ++touches;
    if (auto* a = animator.Get()) a->SetTrigger("Touch");
    // Drops the timer of an earlier press before starting a new one, so two timers cannot both be
    // pending. The threshold is in seconds and the timer takes milliseconds: 0.1 becomes about
    // 100.
    timer.Dispose();
    timer = engine::Timer::Once(static_cast<double>(threshold) * 1000.0, [this] { SetActiveFlag(true); });
    timer.AddTo(*this);
}

void AttackJoystick::OnDrag(engine::PointerEventData& e) {
    FixedJoystick::OnDrag(e);
    // A drag before the threshold makes the timer pointless, since the flag is set right here.
    timer.Dispose();
    SetActiveFlag(true);
}

void AttackJoystick::OnPointerUp(engine::PointerEventData& e) {
    FixedJoystick::OnPointerUp(e);
    // Without this, a tap released after 60 ms would still set the flag at 100 ms with no finger
    // down. Such a tap never became active, so the next line leaves the animator alone.
    timer.Dispose();
    if (active) SetActiveFlag(false);
}

AttackJoystick& BuildAttackStick(engine::GameObject& hud) {
    // Above the menu buttons, left of the weapon-change button.
    auto& area = Element(hud, "Aim", 0, 0, 240, 240);
    // Kept inactive until the stick's handles are assigned and the input component is added, then
    // switched on at the end.
    area.SetActive(false);
    auto* rect = area.GetComponent<engine::RectTransform>();
    // Both anchors sit at the parent's lower right corner, so the offset below moves the stick
    // left by 270 and up by 240.
    rect->anchorMin = rect->anchorMax = engine::ui::V2(1, 0);
    rect->anchoredPosition = engine::ui::V2(-270, 240);
    auto& touch = area.AddComponent<engine::Image>();
    // Almost invisible, but it is the surface that takes touches: the panels drawn over it turn
    // raycastTarget off so they do not catch the press.
    touch.color = {1, 1, 1, 0.02f};
    auto& background = Panel(area, "Background", 0, 0, 200, 200, engine::Color{1, 0.55f, 0.45f, 0.25f});
    background.raycastTarget = false;
    auto& frame = Panel(background.gameObject(), "tierImage", 0, 0, 112, 112, kTierColors[0]);
    frame.raycastTarget = false;
    auto& handle = Panel(background.gameObject(), "Handle", 0, 0, 100, 100, engine::Color{1, 1, 1, 0.6f});
    handle.raycastTarget = false;
    // The weapon's icon: an item slot showing the icon only.
    auto& slotObject = Element(handle.gameObject(), "currentWeaponSlot", 0, 0, 84, 84);
    auto& slot = slotObject.AddComponent<Zelk::ItemSlot>();
    slot.onlyItemImgRender = true;
    auto& icon = Panel(slotObject, "itemImage", 0, 0, 84, 84, engine::Color{1, 1, 1, 1});
    icon.raycastTarget = false;
    icon.gameObject().SetActive(false);
    slot.itemImage = &icon;
    auto& stick = area.AddComponent<AttackJoystick>();
    stick.background = background.gameObject().GetComponent<engine::RectTransform>();
    stick.handle = handle.gameObject().GetComponent<engine::RectTransform>();
    stick.tierImage = &frame;
    stick.tierColors = kTierColors;
    stick.currentWeaponSlot = &slot;
    area.AddComponent<UIInputComponent>("Aim");
    area.SetActive(true);
    return stick;
}

}  // namespace Zelk::Screens::Hud
