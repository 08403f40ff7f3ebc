#pragma once
#include "engine/Component.hpp"
#include "engine/localization/Localization.hpp"

#include <string>
#include <vector>

namespace engine {

// The named parameters ({p1}, {p2}...) of the LocalizedText on the same object.
class LocalizationParams : public Component {
public:
    // Sets (or adds) one parameter; with `localize`, the label is shown again at once.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    // The value of a parameter, or empty.
    std::string GetParameterValue(const std::string& name) const;
    const std::vector<LocalizationParameter>& Parameters() const { return parameters_; }

private:
    std::vector<LocalizationParameter> parameters_;
};

}  // namespace engine
