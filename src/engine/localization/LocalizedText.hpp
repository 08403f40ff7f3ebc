#pragma once
// A label bound to a localisation term: it shows the term's text in the current language, with
// the named parameters of the object's LocalizationParams, and follows every language switch.
#include "engine/Component.hpp"
#include "engine/localization/Localization.hpp"

#include <string>

namespace engine {

class LocalizedText : public Component, public ILocalizeTarget {
public:
    const std::string& Term() const { return term_; }
    // Binds the term and shows it now.
    void SetTerm(std::string term);
    // Shows the term again (language or parameters changed).
    void OnLocalize() override;

protected:
    void Awake() override;
    void OnEnable() override { OnLocalize(); }
    void OnDestroy() override;

private:
    std::string term_;
};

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
