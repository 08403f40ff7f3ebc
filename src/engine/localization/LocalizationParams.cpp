/*
 * Keeps one value per parameter name in a list that the LocalizedText on the same object reads
 * back when it redraws.
 */
#include "engine/localization/LocalizationParams.hpp"

#include "engine/GameObject.hpp"
#include "engine/localization/LocalizedText.hpp"

#include <algorithm>

namespace engine {

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == name; });
    if (it != parameters_.end()) it->second = value;
    else parameters_.emplace_back(name, value);
    // The value is stored before this refresh because OnLocalize reads the list again. To set
    // several values with one redraw, pass false for all but the last.
    if (!localize) return;
    if (auto* label = gameObject().GetComponent<LocalizedText>()) label->OnLocalize();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == name; });
    return it == parameters_.end() ? std::string() : it->second;
}

}  // namespace engine
