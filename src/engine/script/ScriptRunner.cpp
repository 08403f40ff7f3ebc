/*
 * Plays parsed commands against the live interface, spreading a command over as many frames as it
 * needs. Step offers the current command to Run until that returns true, then goes straight on to
 * the next; begun_, startedAt_, phase_ and targets_ carry an unfinished command from one frame to
 * the next. Clicks, text and stick moves all go through EventSystem. Once Finish has set status_,
 * Step does nothing more.
 */
#include "engine/script/ScriptRunner.hpp"

#include <algorithm>
#include <iostream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/script/ObjectLookup.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::script {

namespace {

struct ScreenPoint {
    float x = 0;
    float y = 0;
};

// The centre of the object's rectangle on the screen (pixels, y down).
std::optional<ScreenPoint> Centre(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const WorldRect r = rect->WorldRectangle();
    // World rectangles count y up from the bottom: on a screen 600 high, a rectangle at y 100 with
    // height 50 has its centre at 125, which becomes 475 here.
    return ScreenPoint{r.x + r.w / 2, Canvas::ScreenSize().y - (r.y + r.h / 2)};
}

// The object itself when it takes clicks, else the first active descendant that does.
GameObject* ClickTarget(GameObject& object) {
    for (auto* c : object.GetComponents<Component>()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(c)) return &object;
    }
    for (GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (GameObject* found = ClickTarget(*child)) return found;
    }
    return nullptr;
}

// Whether a press at the centre of `target` would reach it: interactable, and the topmost
// touchable graphic there belongs to it.
std::optional<ScreenPoint> Touchable(GameObject& target) {
    // An object without a Selectable passes this test and is judged by the raycast alone.
    if (const auto* selectable = target.GetComponent<Selectable>(); selectable && !selectable->IsInteractable()) {
        return std::nullopt;
    }
    // The layout must be current before the centre is measured, as an earlier command of the same
    // frame may have changed it.
    Canvas::ForceUpdateCanvases();
    const auto centre = Centre(target);
    if (!centre) return std::nullopt;
    // Raycast counts y up, so the flip made in Centre is undone: 475 on a screen 600 high is 125
    // again.
    Graphic* hit = EventSystem::Raycast(centre->x, Canvas::ScreenSize().y - centre->y);
    // The graphic hit may be a label on a button, so the click handler found for it is compared
    // with the target, not the graphic itself.
    if (hit == nullptr || FindEventHandler<IPointerClickHandler>(&hit->gameObject()) != &target) return std::nullopt;
    return centre;
}

// Press and release follow each other within one call, so no frame passes while the pointer is
// down.
void Tap(ScreenPoint at) {
    EventSystem::PointerDown(at.x, at.y);
    EventSystem::PointerUp(at.x, at.y);
}

// Compares the localization term, not the words displayed, so a script works in whatever language
// is shown.
bool ShowsTerm(const GameObject& object, const std::string& term) {
    for (auto* text : object.GetComponentsInChildren<LocalizedText>()) {
        if (text->IsActiveAndEnabled() && text->Term() == term) return true;
    }
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Command> commands) : ScriptRunner(std::move(commands), Options{}) {}

ScriptRunner::ScriptRunner(std::vector<Command> commands, Options options)
    : commands_(std::move(commands)), options_(std::move(options)) {}

void ScriptRunner::Step() {
    while (!status_ && next_ < commands_.size()) {
        const Command& command = commands_[next_];
        const double now = Time::UnscaledSeconds();
        // The clock starts when a command is first tried, so time spent on the commands before it
        // does not count against its limit.
        if (!begun_) {
            begun_ = true;
            startedAt_ = now;
            phase_ = 0;
            targets_.clear();
        }
        // A command that is not done gives up the frame and is tried again at the next Step. Those
        // that finish at once share a frame, so several clicks in a row may all happen in one
        // call.
        if (!Run(command, now)) return;
        if (status_) return;
        ++next_;
        begun_ = false;
    }
}

bool ScriptRunner::Run(const Command& command, double now) {
    using K = Command::Kind;
    const double waited = now - startedAt_;
    switch (command.kind) {
        case K::Wait:
            // The first try has waited 0 seconds, so "wait 0" passes at once and a longer wait
            // needs at least one more frame.
            return waited >= command.seconds.value_or(0);
        case K::WaitFor:
        case K::WaitTerm: {
            bool done = false;
            if (command.kind == K::WaitFor) {
                done = FindActive(command.object) != nullptr;
            } else {
                // One match that shows the term is enough; the others may show something else.
                for (GameObject* object : FindAllActive(command.object)) done = done || ShowsTerm(*object, command.text);
            }
            if (done) return true;
            // The limit is tested after the condition, so success in the last frame still counts,
            // and "wait-for OBJECT 0" looks exactly once.
            const double limit = command.seconds.value_or(options_.defaultWaitSeconds);
            if (waited >= limit) Fail(command, fmt::format("waited {} s in vain", limit));
            return false;
        }
        case K::Click:
            return RunClick(command, false, now);
        case K::ClickAll:
            return RunClick(command, true, now);
        case K::Type:
            return RunType(command, now);
        case K::Stick:
            return RunStick(command, now);
        case K::Screenshot:
            // A screenshot that cannot be written only gives a warning, and the script goes on.
            if (!options_.screenshot || !options_.screenshot(command.text)) {
                spdlog::warn("Script line {}: no screenshot written to {} (nothing is drawn without a window)", command.line,
                             command.text);
            }
            return true;
        case K::Quit:
            Finish(kQuitStatus);
            return true;
    }
    return true;
}

// Phase 0 looks for the objects, and phase 1 taps those it found. The list is fixed once phase 0
// succeeds, so an object that appears later is not clicked by this command.
bool ScriptRunner::RunClick(const Command& command, bool all, double now) {
    // One limit covers the whole command, from the search to the last tap; it does not start
    // afresh for each match.
    const bool late = now - startedAt_ >= options_.clickWaitSeconds;
    if (phase_ == 0) {
        const auto matches = all ? FindAllActive(command.object) : std::vector<GameObject*>{};
        GameObject* first = all ? nullptr : FindActive(command.object);
        if ((all && matches.empty()) || (!all && first == nullptr)) {
            if (late) Fail(command, "no active object named " + command.object);
            return false;
        }
        if (all) {
            for (GameObject* m : matches) targets_.emplace_back(m);
        } else {
            targets_.emplace_back(first);
        }
        phase_ = 1;
    }
    while (!targets_.empty()) {
        GameObject* object = targets_.front().Get();
        if (object == nullptr || !object->ActiveInHierarchy()) {
            // Gone or hidden since it was found (an earlier click of click-all may do that).
            targets_.erase(targets_.begin());
            continue;
        }
        GameObject* target = ClickTarget(*object);
        const auto at = target ? Touchable(*target) : std::nullopt;
        // An object that cannot be touched yet holds back those behind it, which keeps the taps in
        // order. The next frame resumes with it, and objects already tapped are no longer in the
        // list.
        if (!at) {
            if (late) Fail(command, target ? command.object + " cannot be touched (covered or not interactable)"
                                           : command.object + " has no button");
            return false;
        }
        Tap(*at);
        targets_.erase(targets_.begin());
    }
    return true;
}

// Looks everything up again on each try and keeps nothing between frames, since the tap, the text
// and the end of the edit all happen in one call.
bool ScriptRunner::RunType(const Command& command, double now) {
    const bool late = now - startedAt_ >= options_.clickWaitSeconds;
    GameObject* object = FindActive(command.object);
    auto* field = object ? object->GetComponentInChildren<InputField>() : nullptr;
    const auto at = field ? Touchable(field->gameObject()) : std::nullopt;
    if (!at) {
        if (late) Fail(command, object == nullptr ? "no active object named " + command.object
                                                  : command.object + " has no input field that can be touched");
        return false;
    }
    // TextInput names no field, so the tap has to come first to give this one the focus.
    Tap(*at);
    EventSystem::TextInput(command.text);
    // The edit ends as the on-screen keyboard's done key ends it.
    EventSystem::KeyDown(KeyCode::Return);
    field->DeactivateInputField();
    return true;
}

// Phase 0 presses the stick and pushes it over; phase 1 holds it there frame after frame and
// finally lets go. The press stays down between calls.
bool ScriptRunner::RunStick(const Command& command, double now) {
    const bool late = now - startedAt_ >= options_.clickWaitSeconds;
    if (phase_ == 0) {
        GameObject* object = FindActive(command.object);
        const auto centre = object ? Centre(*object) : std::nullopt;
        if (!centre) {
            if (late) Fail(command, "no active object named " + command.object);
            return false;
        }
        const auto* rect = object->GetComponent<RectTransform>();
        // rect cannot be null here: Centre gives a point only for an object with a RectTransform.
        const WorldRect r = rect->WorldRectangle();
        // Half the shorter side counts as full deflection: for 200 by 100 pixels the radius is 50,
        // so X 0.5 moves the pointer 25 pixels to the right.
        const float radius = std::min(r.w, r.h) / 2;
        EventSystem::PointerDown(centre->x, centre->y);
        // Y is subtracted because a positive Y in the script means up, while pointer positions
        // count down from the top.
        EventSystem::PointerMove(centre->x + command.x * radius, centre->y - command.y * radius);
        targets_.emplace_back(object);
        phase_ = 1;
        startedAt_ = now;  // the hold starts now
        return false;
    }
    GameObject* object = targets_.empty() ? nullptr : targets_.front().Get();
    // Measured anew each frame, so the pointer follows a stick that moves or changes size while it
    // is held.
    const auto centre = object ? Centre(*object) : std::nullopt;
    if (!centre) {
        // The stick is gone, but the press from phase 0 still has to end, or the pointer would
        // stay down for the commands that follow.
        EventSystem::PointerUp(0, 0);
        return true;
    }
    const WorldRect r = object->GetComponent<RectTransform>()->WorldRectangle();
    const float radius = std::min(r.w, r.h) / 2;
    const float x = centre->x + command.x * radius;
    const float y = centre->y - command.y * radius;
    // With SECONDS 0 the release still comes one Step after the press, because phase 0 always ends
    // its frame.
    if (now - startedAt_ < command.seconds.value_or(0)) {
        EventSystem::PointerMove(x, y);
        return false;
    }
    EventSystem::PointerUp(x, y);
    return true;
}

void ScriptRunner::Fail(const Command& command, const std::string& problem) {
    failure_ = fmt::format("script line {}: {}: {}", command.line, command.source, problem);
    std::ostream& out = options_.errors ? *options_.errors : std::cerr;
    // endl flushes the stream, so the line is out before the engine is asked to quit.
    out << failure_ << std::endl;
    Finish(kFailedStatus);
}

void ScriptRunner::Finish(int status) {
    // The status is what stops Step from starting another command in this frame; Quit only asks
    // the frame loop to end.
    status_ = status;
    Engine::Quit();
}

}  // namespace engine::script
