#pragma once

#include "engine/localization/LocalizedText.hpp"
#include "foundation/localization/LocalizationData.hpp"

namespace Zelk::Common::Localization {

struct LocalizationExtension {
    // Binds the label to the term; with parameters, sets each on the object's parameter
    // holder (added when missing) in order and shows the text at once. Nothing for no data.
    static void SetTerm(engine::LocalizedText& text, const LocalizationData* data);
    static void SetTerm(engine::LocalizedText& text, const LocalizationData& data) { SetTerm(text, &data); }
};

}  // namespace Zelk::Common::Localization
