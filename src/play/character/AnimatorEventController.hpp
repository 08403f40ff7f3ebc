#pragma once
// Switches the dog's face by the clips' int curve "index": when it changes, the player shows
// that face sprite (the preview, outside the game, shows sprites[index] on its renderer).

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteRenderer.hpp"

class UserController;

class AnimatorEventController : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Handle<UserController> characterController;
    std::vector<engine::SpriteFrame> sprites;
    int index = 0;
    int prevIndex = 0;
    // The authoring preview: show `sprites` on `renderer` instead of telling the player.
    bool preview = false;

protected:
    void Awake() override;
    void Update() override;
};
