/*
 * Answers whether the developer tools are on by asking the build settings at each call, caching
 * nothing.
 */
#include "tools/DeveloperTools.hpp"

#include "engine/BuildSettings.hpp"

namespace Zelk::Tools {

bool DeveloperToolsEnabled() { return engine::BuildSettings::GetBool(kDeveloperToolsSetting, false); }

bool RegisterDeveloperTemplates() {
    if (!DeveloperToolsEnabled()) return false;
    return true;
}

}  // namespace Zelk::Tools
