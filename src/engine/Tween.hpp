#pragma once
namespace engine::detail {
void UpdateTweens();
void ClearTweensForTests();
}
