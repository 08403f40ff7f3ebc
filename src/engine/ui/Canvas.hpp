#pragma once
// A canvas: the root of a UI tree. A root canvas covers the screen and scales its content so
// that the reference resolution fits (matching width, height or between them, on a log scale).
// A nested canvas with overrideSorting is drawn as its own layer by sortingOrder.
#include "engine/Component.hpp"
#include "engine/ui/UiMath.hpp"

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution = ui::V2(1080, 1920);
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float constantScaleFactor = 1;
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    // The root canvas above (or this one).
    Canvas* RootCanvas();
    float ScaleFactor() const;
    // The root canvas's own size in canvas units (the screen divided by the scale factor).
    Vector2 CanvasSize() const;
    float CanvasWidth() const { return CanvasSize().x; }
    float CanvasHeight() const { return CanvasSize().y; }

    // The screen (the window or the headless frame) in pixels; set by the backend's loop.
    static void SetScreenSize(int width, int height);
    static Vector2 ScreenSize();
    // Lays out every active layout group and recycling list, parents before children.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
};

}  // namespace engine
