#pragma once
// A localisation term with its named parameters, as the shared dialogs receive their texts.

#include <string>
#include <utility>
#include <vector>

#include "engine/localization/Localization.hpp"

namespace Zelk::Common::Localization {

struct LocalizationData {
    std::string term;
    // Pairs of parameter name ("p1") and value; an empty list when the term has none.
    std::vector<engine::LocalizationParameter> paramValues;

    LocalizationData() = default;
    LocalizationData(std::string term_, std::vector<engine::LocalizationParameter> paramValues_)
        : term(std::move(term_)), paramValues(std::move(paramValues_)) {}
};

}  // namespace Zelk::Common::Localization
