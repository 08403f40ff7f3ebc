/*
 * Folds pointer events into one touch kept in a single static State. BeginFrame has to run before
 * the frame's events are fed: it ages the touch left from the last frame, and Feed then applies
 * the news on top. Readers see the result through Count and Get.
 */
#include "engine/world/Touches.hpp"

namespace engine {
namespace {

struct State {
    bool present = false;  // held, or released in this frame
    bool began = false;    // began in this frame
    bool endNext = false;  // released in the frame it began: it ends in the next one
    Touch touch;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int Touches::Count() { return Current().present ? 1 : 0; }

Touch Touches::Get(int index) {
    if (index != 0 || !Current().present) return Touch{};
    return Current().touch;
}

void Touches::BeginFrame() {
    State& s = Current();
    s.began = false;
    s.touch.deltaPosition = glm::vec2(0.0f);
    if (!s.present) return;
    // The last frame showed the beginning, so the held-back end is shown now, for one frame.
    if (s.endNext) {
        s.endNext = false;
        s.touch.phase = TouchPhase::Ended;
        return;
    }
    // The end has been visible for a whole frame, so the touch goes away.
    if (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled) {
        s.present = false;
        return;
    }
    s.touch.phase = TouchPhase::Stationary;
}

void Touches::Feed(const InputEvent& event, int screenHeight) {
    State& s = Current();
    // Turns y to count from the bottom: on a 720 pixel screen, 20 becomes 700.
    const glm::vec2 at(event.x, static_cast<float>(screenHeight) - event.y);
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            if (event.button != 0) return;
            s = State{true, true, false, Touch{0, at, glm::vec2(0.0f), TouchPhase::Began}};
            break;
        case InputEvent::Kind::PointerMove:
            // After a release the pointer may still move, but the touch stays where it ended.
            if (!s.present || s.touch.phase == TouchPhase::Ended || s.endNext) return;
            // Several moves in one frame add up; BeginFrame clears the sum.
            s.touch.deltaPosition += at - s.touch.position;
            s.touch.position = at;
            // A touch that moves in its first frame still reads as Began.
            if (!s.began) s.touch.phase = TouchPhase::Moved;
            break;
        case InputEvent::Kind::PointerUp:
            if (event.button != 0 || !s.present) return;
            s.touch.deltaPosition += at - s.touch.position;
            s.touch.position = at;
            // A press and release within one frame still shows its beginning first.
            if (s.began) {
                s.endNext = true;
            } else {
                s.touch.phase = TouchPhase::Ended;
            }
            break;
        default:
            break;
    }
}

void Touches::ResetForTests() { Current() = State{}; }

}  // namespace engine
