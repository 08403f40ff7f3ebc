#pragma once
// A canvas in the world: each child of its object is a UI element placed by its world
// transform (position and scale: one canvas unit of the element is one unit of its scale, as a
// plate scaled 0.01 is a world unit wide at 100 canvas units) and drawn through a camera after
// the world and below the screen's canvases. Its elements take no touches.
//
//   canvasObject.AddComponent<engine::WorldCanvas>().camera = &playCamera;
//   auto* plate = Resources::Instantiate("Prefabs/UI/Object/UserHud", &canvasObject);

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/DrawSurface.hpp"

namespace engine {

class WorldCanvas : public Component {
public:
    Handle<Camera> camera;  // empty: the main camera

    // Draws every active world canvas through its camera (not through a camera that renders
    // into a texture).
    static void DrawAll(IDrawSurface& surface);
    // Where `object` stands in the world: inside an element of a world canvas, the element's
    // world position moved by the object's pivot offset within the element at the element's
    // scale; elsewhere its transform's position.
    static glm::vec3 PivotInWorld(GameObject& object);

private:
    void Draw(IDrawSurface& surface, const Camera& camera);
};

}  // namespace engine
