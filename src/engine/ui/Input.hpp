#pragma once
// Key state of the current frame, for code that polls (the screen stack's back key).
#include "engine/render/InputEvent.hpp"

namespace engine {

class Input {
public:
    // True in the frame whose input held a press of `key`.
    static bool GetKeyDown(KeyCode key);
    // True while `key` is held.
    static bool GetKey(KeyCode key);

    // Called by the input pump: a new frame's input begins / a key changed.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
};

}  // namespace engine
