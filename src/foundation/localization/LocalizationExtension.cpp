/*
 * Binds a label's term, then feeds its parameters to the holder on the same object.
 */
#include "foundation/localization/LocalizationExtension.hpp"

#include "foundation/extensions/GameObjectExtensions.hpp"

namespace Zelk::Common::Localization {

void LocalizationExtension::SetTerm(engine::LocalizedText& text, const LocalizationData* data) {
    if (data == nullptr) return;
    text.SetTerm(data->term);
    // Without parameters the method ends here, before a holder is looked up or added.
    if (data->paramValues.empty()) return;
    auto& holder = Quorlo::Common::Extensions::GameObjectExtensions::GetOrAddComponent<engine::LocalizationParams>(text);
    for (const auto& [name, value] : data->paramValues) holder.SetParameterValue(name, value, true);
}

}  // namespace Zelk::Common::Localization
