#pragma once
// The terms a new player accepts before choosing a character name: a line per term with a tick
// box, and a confirm button that works once every line is ticked. A touch on the background (or
// the close button) refuses.
//
//   auto data = std::make_shared<Zelk::TermsPopupData>();
//   co_await UIExtension::Open(data);
//   bool accepted = co_await data->successTask.GetTask();
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Task.hpp"
#include "engine/ui/Button.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class TermsPopupData : public Zelk::Common::Data::PopupData {
public:
    TermsPopupData() : PopupData(Zelk::Common::Data::UIType::TermsPopup) {}
    // True once every term was accepted and confirmed, false on a refusal.
    engine::CompletionSource<bool> successTask;
};

// One line of the terms: a tick box that flips on each click.
class TermsBox : public engine::Component {
public:
    engine::Handle<Zelk::ExtendedButton> acceptButton;
    engine::Handle<engine::GameObject> activeObject;
    engine::Handle<engine::GameObject> inactiveObject;
    // Called after each flip; the popup sets it, replacing an earlier one.
    std::function<void()> onStateChanged;

    bool IsActive() const { return isActive; }

protected:
    engine::Task<void> Start() override;

private:
    void Flip();
    bool isActive = false;
};

class TermsPopup : public Zelk::Common::UI::PopupBase {
public:
    std::vector<engine::Handle<TermsBox>> termsBoxes;
    engine::Handle<engine::Button> confirmButton;
    engine::Handle<engine::GameObject> enableObject;
    engine::Handle<engine::GameObject> disableObject;
    std::shared_ptr<TermsPopupData> data;
    bool isAll = false;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    // Recomputes whether every line is ticked and shows it.
    void CheckAllActive();

protected:
    engine::Task<void> Start() override;
    void OnClickBg() override;
};

}  // namespace Zelk
