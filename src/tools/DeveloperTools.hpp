#pragma once
// The developer tools' switch: the build setting "developerTools" (absent: off). Off, none of
// the developer overlays, benches or popups can be reached, and their templates are not
// registered.

namespace Zelk::Tools {

inline constexpr const char* kDeveloperToolsSetting = "developerTools";

bool DeveloperToolsEnabled();

// Registers the templates of the developer tools when the setting is on; returns whether it is.
bool RegisterDeveloperTemplates();

}  // namespace Zelk::Tools
