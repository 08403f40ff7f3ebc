#pragma once
// The player templates, drawn in code from shape sprites: "UserRoot" (the player object with
// its model root, bones, animator and clips), the parts of every sample equipment resource
// (the dog, bodies, two-segment arms, legs or a track, add-ons, a gun with its muzzle, a
// sword and a drill), the least name plate "UserHud" and the model render stage
// "CharacterRenderTexture".

#include <string_view>
#include <vector>

namespace Zelk::Scene::Play {

// The equipment resources that have part templates, by slot folder.
struct SamplePartSet {
    int serverSlot;
    std::string_view resource;
    std::vector<int> parts;
};
const std::vector<SamplePartSet>& SamplePartSets();

// Registers "Prefabs/Controllers/UserRoot" (replacing an earlier one).
void RegisterUserRootTemplate();
// The player templates, then the other members' models and the effects (play/visual).
void RegisterCharacterTemplates();

}  // namespace Zelk::Scene::Play
