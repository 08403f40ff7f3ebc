#pragma once
// A label bound to a localisation term: it shows the term's text in the current language, with
// the named parameters of the object's LocalizationParams, and follows every language switch.
#include "engine/Component.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/localization/LocalizationParams.hpp"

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

}  // namespace engine
