#pragma once
// A short message that fades in (0.5 s), stays 1 s and fades out (0.5 s). A new toast cuts the
// one on screen off at once.

#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/localization/LocalizationParams.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Common::UI {

class Toast : public engine::Component {
public:
    static constexpr double kSteadySeconds = 1.0;

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> mainText;
    engine::Handle<engine::LocalizedText> mainTextLocalize;
    engine::Handle<engine::LocalizationParams> paramsManager;
    float showDuration = 0.5f;
    float hideDuration = 0.5f;

    // A plain text, shown as it stands.
    void Show(const std::string& message);
    // A localisation term with its named parameters.
    void ShowTranslation(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters);

private:
    void ResetAndInit();
    void Display();
};

}  // namespace Zelk::Common::UI
