#pragma once
// Draws an instance once, in front of a camera of its own, and writes the frame as PNG. Needs
// a display (a window is opened for the one frame); false, with nothing written, without one.

#include <string>

namespace engine {
class GameObject;
}

namespace Zelk::Tools {

bool SaveToolScreenshot(engine::GameObject& instance, const std::string& file);

}  // namespace Zelk::Tools
