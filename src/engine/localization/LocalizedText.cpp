#include "engine/localization/LocalizedText.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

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
    if (auto* holder = gameObject().GetComponent<LocalizationParams>()) parameters = holder->Parameters();
    label->SetText(Localization::GetTranslation(term_, parameters));
}

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == name; });
    if (it != parameters_.end()) it->second = value;
    else parameters_.emplace_back(name, value);
    if (!localize) return;
    if (auto* label = gameObject().GetComponent<LocalizedText>()) label->OnLocalize();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == name; });
    return it == parameters_.end() ? std::string() : it->second;
}

}  // namespace engine
