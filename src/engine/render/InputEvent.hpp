#pragma once
// Input as the backends deliver it: the mouse stands in for touch.
#include <string>

namespace engine {

enum class KeyCode { None, Escape, Return, Backspace, Tab, Left, Right, Up, Down, Other };

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Scroll, KeyDown, KeyUp, Text, Quit } kind = Kind::PointerMove;
    float x = 0;  // screen pixels, origin top left
    float y = 0;
    int button = 0;  // 0 primary, 1 secondary, 2 middle
    float scrollY = 0;
    KeyCode key = KeyCode::None;
    std::string text;  // UTF-8, for Text
};

}  // namespace engine
