/*
 * Opens screens through the scene's controller and offers small helpers for labels, objects and
 * number parsing. Each open call passes through Start, which turns a thrown error into a failed
 * task, and then through SafeTask, which logs the failure. The typed SafeTask used by opens passes
 * the failure on, while the void forms here end normally after logging.
 */
#include "ui/extension/UIExtension.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/ui/Text.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk::Common::Extension {

using Zelk::Common::Controller::UIController;

namespace {
// Calls `start` before returning, so the callers' lambdas can capture their parameters by
// reference. A missing controller is reported through the task as well, so callers have one
// failure path.
template <class F>
engine::Task<engine::Handle<UIExtension::UIBase>> Start(F&& start) {
    try {
        auto* controller = UIController::Instance();
        if (controller == nullptr) throw std::runtime_error("no UIController in the scene");
        return start(*controller);
    } catch (...) {
        return engine::FromException<engine::Handle<UIExtension::UIBase>>(std::current_exception());
    }
}
}  // namespace

void UIExtension::LogFailure(const std::exception_ptr& error) { engine::LogException(error, "UIExtension.SafeTask"); }

engine::Task<void> UIExtension::SafeTask(engine::Task<void> task) {
    {
        // Awaiting `task` directly would rethrow its failure here. Settled only signals the end,
        // and the outcome is then read from the task itself.
        auto pending = Settled(task);
        co_await pending;
    }
    // A canceled task belonged to a screen that is gone: nothing failed.
    if (task.IsFaulted()) LogFailure(task.Exception());
}

// Not a coroutine: `start` runs during this call. The try block covers only throws made before a
// task is returned; later failures are left to the overload above.
engine::Task<void> UIExtension::SafeTask(std::function<engine::Task<void>()> start) {
    engine::Task<void> task;
    try {
        task = start();
    } catch (...) {
        LogFailure(std::current_exception());
        return engine::CompletedTask();
    }
    return SafeTask(std::move(task));
}

engine::Task<engine::Handle<UIExtension::UIBase>> UIExtension::Open(UIDataPtr data) {
    return SafeTask(Start([&](UIController& c) { return c.Open(std::move(data)); }));
}

engine::Task<engine::Handle<UIExtension::UIBase>> UIExtension::Open(Zelk::Common::Data::UIType uiType) {
    return SafeTask(Start([&](UIController& c) { return c.Open(uiType); }));
}

engine::Task<engine::Handle<UIExtension::UIBase>> UIExtension::OpenPopup(Zelk::Common::Data::UIType uiType) {
    return SafeTask(Start([&](UIController& c) { return c.OpenPopup(uiType, Zelk::Common::Data::UIEntity::Popup); }));
}

void UIExtension::SetActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (auto* o : objects) {
        if (o != nullptr) o->SetActive(active);
    }
}

// Commas are dropped wherever they stand, then outer whitespace is trimmed: " 1,234 " gives 1234.
// Text with nothing left, such as "" or ",", throws std::invalid_argument.
int UIExtension::ToInt(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') digits.push_back(c);
    }
    auto begin = digits.find_first_not_of(" \t\r\n");
    auto end = digits.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) throw std::invalid_argument("not an integer: " + text);
    std::string_view trimmed(digits.data() + begin, end - begin + 1);
    // std::from_chars accepts a leading minus but not a plus.
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Tested before the general error below, so "3,000,000,000" is reported as out of range, not
    // as malformed.
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("integer out of range: " + text);
    // The pointer test rejects trailing characters: "12a" parses 12 but stops at the "a".
    if (ec != std::errc() || ptr != trimmed.data() + trimmed.size()) throw std::invalid_argument("not an integer: " + text);
    return value;
}

// Null labels are skipped, so unassigned ones may stay in the list.
void UIExtension::SetText(const std::vector<engine::Text*>& labels, const std::string& text) {
    for (auto* label : labels) {
        if (label != nullptr) label->SetText(text);
    }
}

}  // namespace Zelk::Common::Extension
