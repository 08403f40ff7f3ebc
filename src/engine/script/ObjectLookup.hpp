#pragma once
// Finds scene objects the way a script names them: by name ("guestButton"), or by the last
// names of their path joined with "/" ("TermsPopup/confirmButton" matches a confirmButton whose
// parent is TermsPopup). Only active objects that are not being destroyed count; the search
// covers every loaded scene and the objects kept across loads, depth first in hierarchy order.
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::script {

// Whether `object`'s own name and its ancestors' names end its path with `name`.
bool MatchesName(const GameObject& object, std::string_view name);

// The first active match, or null.
GameObject* FindActive(std::string_view name);
// Every active match, in drawing order (an object drawn nowhere comes last, in hierarchy order).
std::vector<GameObject*> FindAllActive(std::string_view name);

}  // namespace engine::script
