/*
 * Fills the character stat popup from the session. Awake binds the details button and the
 * base-stat event, while Initialize renders the character and writes the points, the grid and the
 * level. Nothing is copied from the session, so each refresh reads it again and has to cope with
 * there being none.
 */
#include "screens/status/CharacterStatPopup.hpp"

#include "engine/Resources.hpp"
#include "login/session/SessionManager.hpp"
#include "play/character/CharacterRenderTexture.hpp"

void CharacterStatPopup::Awake() {
    PopupBase::Awake();
    if (detailsBtn) {
        // The stats are read at the click, so the panel shows the values of that moment. It takes
        // currentStatMap, whereas the grid in Initialize takes baseStatMap.
        Bind(detailsBtn->onClick.AddListener([this] {
            auto* panel = statDetailsField.Get();
            const auto& session = SessionManager::Instance()->Session();
            if (panel == nullptr || !session) return;
            panel->gameObject().SetActive(true);
            panel->SetData(session->currentStatMap);
        }));
    }
    // The event's payload is ignored: ShowStatPoints asks the session for the points that remain.
    Bind(SessionManager::Instance()->OnUpdateBaseStat.SubscribeScoped(
        [this](const std::vector<Zelk::UpdateStatData>&) { ShowStatPoints(); }));
}

void CharacterStatPopup::OnDestroy() {
    if (auto* stage = characterRenderTexture.Get()) engine::Destroy(stage->gameObject());
}

void CharacterStatPopup::ShowStatPoints() {
    const auto& session = SessionManager::Instance()->Session();
    if (statPointText && session) statPointText->SetText(std::to_string(session->GetRemainingPoint()));
}

engine::Task<void> CharacterStatPopup::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    const auto& session = SessionManager::Instance()->Session();
    // Without a session the popup still opens, with its texts and grid left as the template built
    // them.
    if (!session) co_return;
    if (auto* stage = engine::Resources::Instantiate("Prefabs/CharacterRenderTexture", &gameObject())) {
        characterRenderTexture = stage->GetComponent<CharacterRenderTexture>();
        if (characterRenderTexture) {
            auto texture = characterRenderTexture->Render(session->id, session->itemEquipments, session->equipWeaponIndex);
            if (characterImg && texture) {
                characterImg->sprite = texture->Key();
                // Drawn in the render's own colours.
                characterImg->color = engine::Color(1, 1, 1, 1);
            }
        }
    }
    ShowStatPoints();
    if (statGrid) statGrid->SetData(session->baseStatMap);
    if (levelText) levelText->SetText(std::to_string(session->level));
}
