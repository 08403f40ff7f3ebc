#pragma once
// The player plate's template, built in code: name, party badge, the party HP bar and the two
// layouts with their state widgets.

namespace Zelk::Screens::Hud {

void RegisterUserHudTemplate();

}  // namespace Zelk::Screens::Hud
