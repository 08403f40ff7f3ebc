#pragma once
// Touches of the current frame. The pointer stands in for touch 0: pressing the primary
// button begins it, moving while pressed moves it, releasing ends it (in the next frame when it
// began in this one); in a frame without news a held touch is stationary. Positions are pixels from the bottom left of the screen.

#include <glm/glm.hpp>

#include "engine/render/InputEvent.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Touches {
public:
    // 1 while the pointer is held and in the frame it was released, else 0.
    static int Count();
    // Touch `index` (only 0 exists); a default touch for any other.
    static Touch Get(int index);

    // Called by the input pump: a new frame's input begins / an event of it, on a screen of
    // `screenHeight` pixels (the event's y counts from the top).
    static void BeginFrame();
    static void Feed(const InputEvent& event, int screenHeight);
    static void ResetForTests();
};

}  // namespace engine
