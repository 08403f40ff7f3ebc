/*
 * Process-wide key state: SetKey records changes, and BeginFrame drops presses but leaves held
 * keys.
 */
#include "engine/ui/Input.hpp"

#include <bitset>

namespace engine {
namespace {
struct Keys {
    std::bitset<16> held;
    std::bitset<16> pressed;
};
Keys& State() {
    static Keys keys;
    return keys;
}
// The mask keeps the index below 16, the bitset size.
size_t Index(KeyCode key) { return static_cast<size_t>(key) & 15; }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().pressed.test(Index(key)); }
bool Input::GetKey(KeyCode key) { return State().held.test(Index(key)); }
void Input::BeginFrame() { State().pressed.reset(); }

void Input::SetKey(KeyCode key, bool down) {
    // A repeated down for a held key is no new press.
    if (down && !State().held.test(Index(key))) State().pressed.set(Index(key));
    State().held.set(Index(key), down);
}

}  // namespace engine
