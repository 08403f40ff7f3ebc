/*
 * Fades a message in, holds it and fades it out. Both Show variants first reset the toast, then
 * set the text, then call Display, so a new message replaces the current one at once instead of
 * waiting.
 */
#include "ui/system/Toast.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Zelk::Common::UI {

void Toast::ResetAndInit() {
    // A fade-out still pending from the previous message would otherwise dim and deactivate the
    // new one.
    if (canvasGroup) engine::KillTweensOf(canvasGroup.Get(), false);
    if (rectTransform) engine::KillTweensOf(rectTransform.Get(), false);
    if (canvasGroup) canvasGroup->alpha = 0;
}

void Toast::Show(const std::string& message) {
    ResetAndInit();
    // A plain text is not a term: the label must not show a term again on a language switch.
    if (mainTextLocalize) mainTextLocalize->SetTerm("");
    if (mainText) mainText->SetText(message);
    Display();
}

void Toast::ShowTranslation(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters) {
    ResetAndInit();
    if (mainTextLocalize) {
        mainTextLocalize->SetTerm(term);
    }
    if (paramsManager) {
        for (const auto& [name, value] : parameters) paramsManager->SetParameterValue(name, value, true);
    }
    Display();
}

void Toast::Display() {
    if (mainText) mainText->gameObject().SetActive(true);
    gameObject().SetActive(true);
    if (!canvasGroup) return;
    engine::FadeTo(*canvasGroup, 1, showDuration).SetEase(engine::Ease::OutQuad);
    engine::Handle<engine::GameObject> self(&gameObject());
    // Queued at the same moment as the fade-in, so its delay has to cover the fade-in as well as
    // the steady time.
    engine::FadeTo(*canvasGroup, 0, hideDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(showDuration + kSteadySeconds)
        .OnComplete([self] {
            if (auto* o = self.Get()) o->SetActive(false);
        });
}

}  // namespace Zelk::Common::UI
