#pragma once
// The dog's four faces, drawn in code: a round tan face with eyes open (0), shut (1), wide
// (2) and winking (3). The face sprite files are looked up first; these stand in for them.

#include <string_view>

#include "engine/render/SpriteFrame.hpp"

namespace Zelk::Scene::Play {

engine::SpriteFrame DogFace(int index);
// The sprite at `path`, or the drawn face `index` when there is no such file.
engine::SpriteFrame LoadFaceSprite(std::string_view path, int index);

}  // namespace Zelk::Scene::Play
