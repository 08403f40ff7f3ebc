// The HUD's skill row, built in code: three round-cornered skill buttons, each with its icon and
// a cool-down overlay (a radial-like fill and the seconds left). The row's component sits on
// the last child, so the slots' creation-time reset runs before the row applies its first page.

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "screens/hud/SkillView.hpp"
#include "screens/hud/SkillViewTemplate.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens::Hud {

namespace {

using namespace Zelk::Common::UI::Templates;
using Zelk::Scene::Play::UI::SkillSlot;
using Zelk::Scene::Play::UI::SkillView;

constexpr float kSlot = 84;
constexpr float kGap = 12;

void BuildRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {3 * kSlot + 2 * kGap, kSlot};
    std::vector<engine::Handle<SkillSlot>> slots;
    for (int i = 0; i < 3; ++i) {
        auto& object = Element(root, "skillSlots" + std::to_string(i), (i - 1) * (kSlot + kGap), 0, kSlot, kSlot);
        auto& slot = object.AddComponent<SkillSlot>();
        auto& button = MakeButton(object, "skillButton", 0, 0, kSlot, kSlot, {0.2f, 0.22f, 0.3f, 0.9f});
        slot.skillButton = &button;
        auto& icon = Panel(button.gameObject(), "skillIcon", 0, 0, kSlot - 16, kSlot - 16, {0.35f, 0.55f, 0.85f, 1});
        icon.raycastTarget = false;
        icon.gameObject().SetActive(false);
        slot.skillIcon = &icon;
        auto& cool = Element(object, "cooltimeRoot", 0, 0, kSlot, kSlot);
        auto& fill = Panel(cool, "cooltimeImage", 0, 0, kSlot, kSlot, {0, 0, 0, 0.6f});
        fill.raycastTarget = false;
        fill.type = engine::Image::Type::Filled;
        slot.cooltimeImage = &fill;
        auto& text = Label(cool, "cooltimeText", 0, 0, kSlot, 40, 26, kTextLight);
        text.raycastTarget = false;
        slot.cooltimeText = &text;
        slot.cooltimeRoot = &cool;
        slots.emplace_back(&slot);
    }
    auto& view = Element(root, "skillView", 0, 0, 0, 0).AddComponent<SkillView>();
    view.skillSlots = std::move(slots);
}

}  // namespace

void RegisterSkillViewTemplate() { engine::Resources::RegisterTemplate(SkillView::kTemplatePath, BuildRow); }

}  // namespace Zelk::Screens::Hud
