/*
 * Ties the object's Text to a term from Awake to OnDestroy, the span in which language switches
 * reach it.
 */
#include "engine/localization/LocalizedText.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

void LocalizedText::Awake() { Localization::Register(this); }

void LocalizedText::OnDestroy() { Localization::Unregister(this); }

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    OnLocalize();
}

void LocalizedText::OnLocalize() {
    if (term_.empty()) return;
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    std::vector<LocalizationParameter> parameters;
    // Without a holder the list stays empty, so a text such as "Level {p1}" is shown with its
    // placeholder.
    if (auto* holder = gameObject().GetComponent<LocalizationParams>()) parameters = holder->Parameters();
    label->SetText(Localization::GetTranslation(term_, parameters));
}

}  // namespace engine
