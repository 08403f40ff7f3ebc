#pragma once
// The full-screen blur: while on, everything drawn before `overlayCanvas` is blurred, and that
// canvas (with its children) is drawn sharp above it. One switch: SetOn.
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {

class Canvas;

class Blur : public Component {
public:
    Handle<Canvas> overlayCanvas;

    void SetOn(bool on) { on_ = on; }
    bool IsOn() const { return on_ && IsActiveAndEnabled(); }

private:
    bool on_ = false;
};

}  // namespace engine
