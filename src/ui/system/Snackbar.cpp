/*
 * Shows queued messages one after another on a single reused bar. Make opens the bar or queues the
 * data; the bar's timer and its buttons call Next, which opens the next entry or closes the bar.
 * The flag, the queue and the handle are static, so they outlive the bar itself.
 */
#include "ui/system/Snackbar.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Timer.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk {

void Snackbar::Make(SnackbarData data) {
    // The handle is null before the first message and after the bar was destroyed, and a new bar
    // is made then.
    if (!snackbar_) {
        auto* ui = Zelk::Common::Controller::UIController::Instance();
        engine::GameObject* made = engine::Resources::Instantiate(kPrefabPath, ui != nullptr ? ui->TopRoot() : nullptr);
        if (made == nullptr) return;
        snackbar_ = made->GetComponent<Snackbar>();
        if (!snackbar_) {
            engine::Destroy(*made);
            return;
        }
        // A bar destroyed with its scene while showing left the flag set: the new bar starts hidden.
        isShown_ = false;
    }
    if (isShown_) {
        dataQueue_.push_back(std::move(data));
        return;
    }
    snackbar_->Open(data);
    isShown_ = true;
}

void Snackbar::Next() {
    if (!dataQueue_.empty()) {
        SnackbarData data = std::move(dataQueue_.front());
        dataQueue_.pop_front();
        if (snackbar_) snackbar_->Open(data);
        return;
    }
    if (snackbar_) snackbar_->Close();
    isShown_ = false;
}

namespace {
void WireButton(const engine::Handle<engine::Button>& button, const std::function<void()>& callback) {
    if (!button) return;
    // The bar is reused, so without this a click would also run the callbacks of earlier messages.
    button->onClick.RemoveAllListeners();
    button->gameObject().SetActive(static_cast<bool>(callback));
    if (!callback) return;
    button->onClick.AddListener([callback] {
        // isShown_ is still true here, so a Make inside the callback joins the queue and Next
        // picks it up in turn.
        callback();
        Snackbar::Next();
    });
}
}  // namespace

void Snackbar::Open(const SnackbarData& data) {
    gameObject().SetActive(true);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        // Stops a fade-out started by Close, which would otherwise end by deactivating the
        // reopened bar.
        engine::KillTweensOf(canvasGroup.Get(), false);
        engine::FadeTo(*canvasGroup, 1, kFadeSeconds);
    }
    WireButton(acceptButton, data.acceptCallback);
    WireButton(rejectButton, data.rejectCallback);
    if (text) text->SetText(data.message);
    if (timerImage) {
        engine::KillTweensOf(timerImage.Get(), false);
        timerImage->SetFillAmount(1);
        engine::FillAmountTo(*timerImage, 0, data.duration).SetEase(engine::Ease::Linear);
    }
    // After a button click the old timer is still running. If a 3 second bar is accepted after 1
    // second, that timer would cut the next bar off after 2.
    timer.Dispose();
    timer = engine::Timer::Once(static_cast<double>(data.duration) * 1000.0, [] { Next(); });
    timer.AddTo(gameObject());
}

void Snackbar::Close() {
    if (!canvasGroup) {
        gameObject().SetActive(false);
        return;
    }
    engine::KillTweensOf(canvasGroup.Get(), false);
    // The object may be destroyed during the fade, so the completion goes through a handle.
    engine::Handle<engine::GameObject> self(&gameObject());
    engine::FadeTo(*canvasGroup, 0, kFadeSeconds).OnComplete([self] {
        if (auto* o = self.Get()) o->SetActive(false);
    });
}

void Snackbar::ResetForTests() {
    isShown_ = false;
    dataQueue_.clear();
    snackbar_.Reset();
}

}  // namespace Zelk
