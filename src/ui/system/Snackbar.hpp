#pragma once
// A bar with a message, optional accept and reject buttons and a timer image that drains over
// the bar's duration. One shows at a time; later ones wait first in, first out.
//
//   Zelk::Snackbar::Make({.message = "...", .acceptCallback = [] { ... }});

#include <deque>
#include <functional>
#include <string>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk {

struct SnackbarData {
    std::string message;
    std::function<void()> acceptCallback;
    std::function<void()> rejectCallback;
    float duration = 3;
};

class Snackbar : public engine::Component {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/SnackBarUI";
    static constexpr double kFadeSeconds = 0.5;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Image> timerImage;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Button> acceptButton;
    engine::Handle<engine::Button> rejectButton;
    engine::Subscription timer;

    static bool IsShown() { return isShown_; }
    static void Make(SnackbarData data);
    static void Next();
    static std::size_t QueuedCount() { return dataQueue_.size(); }
    // The live bar, or null.
    static Snackbar* Current() { return snackbar_.Get(); }
    static void ResetForTests();

    void Open(const SnackbarData& data);
    void Close();

private:
    inline static bool isShown_ = false;
    inline static std::deque<SnackbarData> dataQueue_;
    inline static engine::Handle<Snackbar> snackbar_;
};

}  // namespace Zelk
