#include "engine/Tween.hpp"
namespace engine::detail {
void UpdateTweens() {}
void ClearTweensForTests() {}
}
