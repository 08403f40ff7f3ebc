#pragma once
// The status widgets', the menu buttons' and the character stat popup's templates, built in code.

namespace Zelk::StatusTemplates {

void Register();

}  // namespace Zelk::StatusTemplates
