/*
 * Hands the build's "attribution" settings to the attribution service, putting an empty JSON
 * object in place of a value that is not one.
 */
#include "login/scene/SingularAppTrackingTransparency.hpp"

#include "engine/BuildSettings.hpp"
#include "engine/platform/PlatformServices.hpp"

namespace Zelk {

engine::Task<void> SingularAppTrackingTransparency::Start() {
    nlohmann::json settings = engine::BuildSettings::Get("attribution");
    if (!settings.is_object()) settings = nlohmann::json::object();
    engine::PlatformServices::Attribution().Start(settings);
    co_return;
}

}  // namespace Zelk
