/*
 * Runs the skill buttons of the play HUD. The row takes the quick-slot page from the data store,
 * once when it wakes and again on each update, and hands every slot its skill or none. A slot
 * sends the use request on a click and then waits: its overlay appears on the server's cool-down
 * push and goes on the skill-available push. Both pushes reach all slots, so a slot compares the
 * skill id with its own before it reacts.
 */
#include "screens/hud/SkillView.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/ui/UiTweens.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

using Quorlo::Common::DataNotificationManager;
using Quorlo::Network::Data::IntResponseData;
using Rpg::Network::Data::SkillCooltimeData;
using Zelk::Common::Manager::DataManager;

constexpr int kSkillAvailable = static_cast<int>(RPGResponseCode::RESPONSE_CODE_SKILL_AVAILABLE);
constexpr int kSkillCooltime = static_cast<int>(RPGResponseCode::RESPONSE_CODE_SKILL_COOLTIME);

}  // namespace

// Starts the slot empty: no overlay and a dead button until SetData brings a skill. This has to
// run before the row applies its first page, or it would disable a button that SetData had just
// enabled.
void SkillSlot::Awake() {
    if (auto* root = cooltimeRoot.Get()) root->SetActive(false);
    if (auto* button = skillButton.Get()) button->SetInteractable(false);
}

// Registers for two record types under two codes; OnDestroy removes the same pairs, so a change
// here needs its match there.
engine::Task<void> SkillSlot::Start() {
    if (auto* hub = DataNotificationManager<IntResponseData>::GetInstance()) hub->AddObserver(kSkillAvailable, this);
    if (auto* hub = DataNotificationManager<SkillCooltimeData>::GetInstance()) hub->AddObserver(kSkillCooltime, this);
    if (skillButton) Bind(skillButton->onClick.AddListener([this] { OnClickSkill(); }));
    return {};
}

void SkillSlot::OnDestroy() {
    if (auto* hub = DataNotificationManager<IntResponseData>::GetInstance()) hub->RemoveObserver(kSkillAvailable, this);
    if (auto* hub = DataNotificationManager<SkillCooltimeData>::GetInstance()) hub->RemoveObserver(kSkillCooltime, this);
    fillTween_.Kill();
    cooltimeTween.Kill();
}

// A null skill empties the slot: the icon is hidden and the button stops taking clicks.
void SkillSlot::SetData(Zelk::SkillTypePtr skill) {
    skillType = std::move(skill);
    if (auto* icon = skillIcon.Get()) {
        icon->sprite = skillType ? Zelk::SkillTexts::Icon(*skillType) : std::string();
        icon->gameObject().SetActive(skillType != nullptr);
    }
    if (auto* button = skillButton.Get()) button->SetInteractable(skillType != nullptr);
}

// Sends the request and changes nothing on screen; the overlay waits for the server's push.
void SkillSlot::OnClickSkill() {
    if (!skillType) return;
    const auto& login = SessionManager::Instance()->Session();
    if (!login) return;
    auto request = std::make_shared<Rpg::Network::Data::SkillRequestData>();
    request->skillTypeId = skillType->id;
    request->castParamData = std::make_shared<Rpg::Network::Data::CastParamData>();
    request->skillRequestId = login->generateSkillRequestId();
    PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_SKILL_USE, {Zelk::Network::RequestObject(request)});
}

// Reads the overlay's own state, so the slot counts as cooling down until the available push hides
// it, even when the label has already reached 0.0.
bool SkillSlot::CoolingDown() const { return cooltimeRoot && cooltimeRoot->ActiveSelf(); }

void SkillSlot::StopCooltime() {
    fillTween_.Kill();
    cooltimeTween.Kill();
}

void SkillSlot::OnMessageReceived(int code, std::shared_ptr<IntResponseData> data) {
    if (code != kSkillAvailable || !data || !skillType || data->value != skillType->id) return;
    if (auto* root = cooltimeRoot.Get()) root->SetActive(false);
    StopCooltime();
}

void SkillSlot::OnMessageReceived(int code, std::shared_ptr<SkillCooltimeData> data) {
    if (code != kSkillCooltime || !data || !skillType || data->skillTypeId != skillType->id) return;
    SetCooltime();
}

// Fill and label run as two tweens of the same length, so they reach zero together. A cool-down of
// 2.5 seconds starts with a full image and the text "2.5".
void SkillSlot::SetCooltime() {
    if (!skillType) return;
    // A second push restarts the countdown instead of racing the running one.
    StopCooltime();
    const float seconds = Zelk::SkillTexts::ToSecond(skillType->coolTimeMillis);
    if (auto* root = cooltimeRoot.Get()) root->SetActive(true);
    if (auto* image = cooltimeImage.Get()) {
        image->SetFillAmount(1);
        fillTween_ = engine::FillAmountTo(*image, 0, seconds);
    }
    auto* label = cooltimeText.Get();
    if (label != nullptr) label->SetText(fmt::format("{:.1f}", seconds));
    // The tween's getter and setter share this value, which outlives the method because both
    // lambdas hold the pointer. The text is held by handle and looked up on each step, so a
    // missing label is skipped.
    auto value = std::make_shared<float>(seconds);
    engine::Handle<engine::Text> text(label);
    cooltimeTween = engine::To<float>(
                        *this, [value] { return *value; },
                        [value, text](float v) {
                            *value = v;
                            if (auto* t = text.Get()) t->SetText(fmt::format("{:.1f}", v));
                        },
                        0.0f, seconds)
                        .SetEase(engine::Ease::Linear);
}

void SkillView::Awake() {
    auto* store = DataManager::Instance();
    engine::Handle<SkillView> self(this);
    storeSubscription_ = store->OnUpdateSkillQuickSlot.SubscribeScoped([self](const SlotPage& page) {
        if (auto* view = self.Get()) view->OnUpdateSkillQuickSlot(page);
    });
    // Applies the current page at once, so the row is filled without waiting for the next change.
    OnUpdateSkillQuickSlot(store->CurrentSkillQuickSlotDatas());
}

void SkillView::OnDestroy() { storeSubscription_.Dispose(); }

// Slot i shows the entry with key i. With three slots and a page holding keys 0 and 2, slot 1
// finds nothing and is cleared; keys past the last slot are ignored.
void SkillView::OnUpdateSkillQuickSlot(const SlotPage& page) {
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        auto* slot = skillSlots[i].Get();
        if (slot == nullptr) continue;
        auto found = page.find(static_cast<int>(i));
        // Stays null both for a missing entry and for an unknown skill id, so either way SetData
        // clears what the slot showed before.
        Zelk::SkillTypePtr skill;
        if (found != page.end()) {
            skill = Zelk::Common::Extension::ZelkExtension::ToSkillType(found->second.skillId);
            if (!skill) spdlog::warn("[SkillView] skill {} has no skill type; slot {} shown empty", found->second.skillId, i);
        }
        slot->SetData(skill);
    }
}

}  // namespace Zelk::Scene::Play::UI
