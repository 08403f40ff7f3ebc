/*
 * Opens the modal dialogs through UIExtension, taps their buttons and checks what the opener gets
 * back and when the dialog goes away. The opener passes a data record with callbacks; a confirm
 * callback receives a ConfirmSource that completes the record's confirmTask. Plain and goods
 * dialogs close on the confirm click itself, while input and amount dialogs wait until the task
 * completes with true. A closing dialog needs frames to finish, so tests call Settle before they
 * expect its handle to be empty.
 */
#include "UiFrameworkTest.hpp"

#include <thread>

#include "engine/ui/InputField.hpp"
#include "ui/modal/AmountModalPopup.hpp"
#include "ui/modal/GoodsModalPopup.hpp"
#include "ui/modal/InputNameModalPopup.hpp"

namespace uitest {
namespace {

using Zelk::ConfirmSource;
using Zelk::LocalizationData;

class ModalPopupTest : public UiFrameworkTest {
protected:
    // Opens a dialog of class P and runs a few frames so that it is ready for taps. If opening
    // fails, the check is recorded and an empty handle comes back, so Result is not read from a
    // failed task.
    template <class P, class D>
    engine::Handle<P> Open(std::shared_ptr<D> data) {
        auto task = UIExtension::Open<P>(data);
        Run(task);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        Frames(0.1);
        return task.IsCompletedSuccessfully() ? task.Result() : engine::Handle<P>();
    }
    // Lets a close run to its end.
    static void Settle() { Frames(0.6); }
};

TEST_F(ModalPopupTest, ConfirmAnswersTheOpenerAndClosesWhateverTheAnswer) {
    for (bool answer : {true, false}) {
        // Each pass needs a new record, because a task source takes a result only once.
        auto data = std::make_shared<Zelk::ModalUIData>();
        int calls = 0;
        data->confirmCallback = [&calls, answer](ConfirmSource done) {
            ++calls;
            done.TrySetResult(answer);
        };
        auto popup = Open<Zelk::ModalPopup>(data);
        ASSERT_TRUE(popup);
        Tap(popup->confirmBtn->gameObject());
        Settle();
        EXPECT_EQ(calls, 1) << answer;
        EXPECT_TRUE(data->confirmTask.IsCompleted());
        // The callback completed the source it was handed, and the result shows in the record's
        // own task: both stand for the same completion.
        EXPECT_EQ(data->confirmTask.GetTask().Result(), answer);
        EXPECT_FALSE(popup) << "the plain dialog closes on its confirm click";
        EXPECT_TRUE(ui.controller->UIList().empty());
    }
}

// Cancel closes the dialog without running the confirm callback. The shared counter is still 0
// when the second dialog opens, so the 1 at the end comes from the background touch alone.
TEST_F(ModalPopupTest, CancelClosesWithoutTheCallbackAndTheBackgroundOnlyConfirmsWhenAsked) {
    auto data = std::make_shared<Zelk::ModalUIData>();
    int calls = 0;
    data->confirmCallback = [&calls](ConfirmSource) { ++calls; };
    auto popup = Open<Zelk::ModalPopup>(data);
    TapBeside();
    Settle();
    EXPECT_TRUE(popup) << "a background touch does nothing by default";
    Tap(popup->cancelBtn->gameObject());
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 0);

    auto bgConfirms = std::make_shared<Zelk::ModalUIData>();
    bgConfirms->isBGOnClickCallbackConfirm = true;
    bgConfirms->confirmCallback = [&calls](ConfirmSource done) {
        ++calls;
        done.TrySetResult(true);
    };
    auto second = Open<Zelk::ModalPopup>(bgConfirms);
    TapBeside();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second);
}

TEST_F(ModalPopupTest, LayoutFlagsAndTermsShapeTheDialog) {
    auto data = std::make_shared<Zelk::ModalUIData>();
    data->isHeaderActive = false;
    data->isOnlyConfirm = true;
    data->contentsFieldData = LocalizationData("Message/server_disconnected_alarm", {});
    data->confirmData = LocalizationData("UI/common_confirm", {});
    auto reference = Zelk::Common::UI::Templates::UITemplatePaths();
    auto popup = Open<Zelk::ModalPopup>(data);
    auto* contents = popup->contentsfieldText->gameObject().GetComponent<engine::RectTransform>();
    // The template's message spans 148 down to -110 of the window; the header's 72 units are added.
    EXPECT_FLOAT_EQ(contents->offsetMax().y - contents->offsetMin().y, 148 + 110 + 72);
    EXPECT_FALSE(popup->modalHeaderObj->ActiveSelf());
    EXPECT_FALSE(popup->cancelBtn->gameObject().ActiveSelf());
    // With cancel hidden, the confirm button is given a width of 272.
    EXPECT_FLOAT_EQ(popup->confirmBtn->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 272);
    EXPECT_EQ(popup->contentsfieldText->gameObject().GetComponent<engine::Text>()->text(),
              engine::Localization::GetTranslation("Message/server_disconnected_alarm"));
}

// The callback stores its source in pending instead of completing it, which lets the test stand
// between the click and the answer.
TEST_F(ModalPopupTest, AnInputDialogStaysOpenUntilItsTaskCompletesWithTrue) {
    auto data = std::make_shared<Zelk::InputModalUIData>();
    std::vector<std::string> typed;
    ConfirmSource pending;
    data->confirmCallback = [&](ConfirmSource done, const std::string& text) {
        typed.push_back(text);
        pending = done;
    };
    auto popup = Open<Zelk::InputModalPopup>(data);
    popup->inputField->SetText("hello");
    Tap(popup->confirmBtn->gameObject());
    Settle();
    EXPECT_EQ(typed, std::vector<std::string>{"hello"});
    EXPECT_TRUE(popup) << "confirm alone does not close an input dialog";
    pending.TrySetResult(false);
    Settle();
    EXPECT_TRUE(popup) << "false leaves it open";

    // The first record's task has already completed with false and cannot be answered again, so
    // the true case needs a new record. The first dialog is still open and is closed before the
    // next one is opened and tapped.
    auto second = std::make_shared<Zelk::InputModalUIData>();
    second->confirmCallback = [&](ConfirmSource done, const std::string&) { pending = done; };
    bool canceled = false;
    second->cancelCallback = [&] { canceled = true; };
    Run(ui.controller->CloseAll());
    auto another = Open<Zelk::InputModalPopup>(second);
    Tap(another->confirmBtn->gameObject());
    // Completed from another thread: the close still happens on the main thread.
    std::thread([pending]() mutable { pending.TrySetResult(true); }).join();
    Settle();
    EXPECT_FALSE(another);
    EXPECT_FALSE(canceled);

    auto third = std::make_shared<Zelk::InputModalUIData>();
    third->cancelCallback = [&] { canceled = true; };
    auto cancelMe = Open<Zelk::InputModalPopup>(third);
    Tap(cancelMe->cancelBtn->gameObject());
    Settle();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(cancelMe);
}

TEST_F(ModalPopupTest, TheResendCountDownShowsMinutesAndSecondsThenRunsTheRetry) {
    // Fractions of a second are cut, not rounded: 65.9 is one minute and 5 seconds.
    EXPECT_EQ(Zelk::InputModalPopup::TransMinuateSecond(65.9f), "01:05");
    EXPECT_EQ(Zelk::InputModalPopup::TransMinuateSecond(60), "01:00");
    auto data = std::make_shared<Zelk::InputModalUIData>();
    data->timeOut = 3;
    int retries = 0;
    data->retryCallback = [&] { ++retries; };
    auto popup = Open<Zelk::InputModalPopup>(data);
    ASSERT_TRUE(popup->retryBtn->gameObject().ActiveSelf());
    Tap(popup->retryBtn->gameObject());
    // The caption still reads 00:03 after 0.02 s, although formatting the 2.98 s left would give
    // 00:02. Each second is therefore shown for its full length.
    engine::Engine::Tick(0.02);
    EXPECT_EQ(popup->retryText->text(), "00:03");
    EXPECT_FALSE(popup->retryBtn->interactable());
    Frames(1.0);
    EXPECT_EQ(popup->retryText->text(), "00:02");
    // By now 0.02 + 1.0 + 2.1 = 3.12 s have passed, just over the time-out of 3. The two further
    // seconds below show that the retry runs once and not on every later frame.
    Frames(2.1);
    EXPECT_EQ(popup->retryText->text(), Zelk::InputModalPopup::kRetryCaption);
    EXPECT_TRUE(popup->retryBtn->interactable());
    EXPECT_EQ(retries, 1);
    Frames(2);
    EXPECT_EQ(retries, 1);
}

TEST_F(ModalPopupTest, TheNameDialogShowsRegistrationErrorsAndReenablesConfirm) {
    auto data = std::make_shared<Zelk::InputNameModalPopupData>();
    data->confirmCallback = [](ConfirmSource, const std::string&) {};
    auto popup = Open<Zelk::InputNameModalPopup>(data);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->errorText->gameObject().ActiveSelf());
    // A blank name keeps confirm enabled.
    popup->inputField->SetText("   ");
    Tap(popup->confirmBtn->gameObject());
    EXPECT_TRUE(popup->confirmBtn->interactable());
    // A real name disables confirm until an answer arrives, which keeps a second tap from sending
    // it again.
    popup->inputField->SetText("Rex");
    Tap(popup->confirmBtn->gameObject());
    EXPECT_FALSE(popup->confirmBtn->interactable());

    // The hub is a single instance that outlives the dialog. The dialog listens on it for result
    // codes, and the test plays the server's part by notifying those codes.
    auto* hub = Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>::GetInstance();
    struct Case {
        int code;
        std::string term;
    };
    for (const Case& c : {Case{20001, "Message/registration_error_already"}, Case{20040, "Message/registration_error_inappropriate"}}) {
        // The first notice enables the button again, so it is disabled by hand on each pass;
        // otherwise the second code would prove nothing. The checks follow with no frame between,
        // as observers run inside Notify.
        popup->confirmBtn->SetInteractable(false);
        hub->Notify(c.code, std::make_shared<Quorlo::Network::Data::EmptyResponseData>());
        EXPECT_TRUE(popup->errorText->gameObject().ActiveSelf()) << c.code;
        EXPECT_EQ(popup->errorText->Term(), c.term);
        EXPECT_TRUE(popup->confirmBtn->interactable());
    }
    popup->inputField->SetText("Rexy");
    EXPECT_FALSE(popup->errorText->gameObject().ActiveSelf()) << "a change of the text hides the error";
    EXPECT_EQ(hub->ObserverCount(20001), 1);
    Tap(popup->cancelBtn->gameObject());
    Settle();
    EXPECT_FALSE(popup);
    // An observer left behind would be called for a dialog that no longer exists.
    EXPECT_EQ(hub->ObserverCount(20001), 0) << "its observers leave with it";
    EXPECT_EQ(hub->ObserverCount(10004), 0);
}

// The amount owned, 7, is the upper limit and 0 the lower one, so -5 shows 0 and 99 shows 7.
TEST_F(ModalPopupTest, TheAmountDialogClampsWhatIsTypedAndHandsTheAmountOver) {
    auto data = std::make_shared<Zelk::AmountModalUIData>();
    data->itemData = std::make_shared<Zelk::Network::Data::ZelkItemData>();
    data->itemData->amount = 7;
    int chosen = -1;
    data->confirmCallback = [&](ConfirmSource, int amount) { chosen = amount; };
    auto popup = Open<Zelk::AmountModalPopup>(data);
    EXPECT_EQ(popup->itemAmountText->text(), "0");
    EXPECT_FALSE(popup->amountReduceBtn->interactable());
    struct Case {
        std::string typed;
        std::string shown;
    };
    // The cases build on each other: abc is no number and leaves the 7 of the case before it. The
    // last case leaves 2, from which one plus and two minus presses give 3 and then 1.
    for (const Case& c : {Case{"-5", "0"}, Case{"3", "3"}, Case{"99", "7"}, Case{"abc", "7"}, Case{"2", "2"}}) {
        popup->OnEndEdit(c.typed);
        EXPECT_EQ(popup->itemAmountText->text(), c.shown) << c.typed;
    }
    popup->amountIncreaseBtn->Press();
    EXPECT_EQ(popup->itemAmountText->text(), "3");
    popup->amountReduceBtn->Press();
    popup->amountReduceBtn->Press();
    EXPECT_EQ(popup->itemAmountText->text(), "1");
    Tap(popup->confirmBtn->gameObject());
    EXPECT_EQ(chosen, 1);
    Settle();
    EXPECT_TRUE(popup) << "confirm alone does not close the amount dialog";
    // The confirm callback only noted the amount. Completing the record's task from outside closes
    // the dialog, just as completing the callback's source would.
    data->confirmTask.TrySetResult(true);
    Settle();
    EXPECT_FALSE(popup);
}

// The new item's amount is 0, so the range is 0 to 0: pressing plus changes nothing and the button
// is disabled.
TEST_F(ModalPopupTest, AnItemAmountOfZeroLeavesPlusDisabled) {
    auto data = std::make_shared<Zelk::AmountModalUIData>();
    data->itemData = std::make_shared<Zelk::Network::Data::ZelkItemData>();
    auto popup = Open<Zelk::AmountModalPopup>(data);
    popup->amountIncreaseBtn->Press();
    EXPECT_EQ(popup->itemAmountText->text(), "0");
    EXPECT_FALSE(popup->amountIncreaseBtn->interactable());
}

// The callback never completes its source, yet the dialog closes: here the click is enough, unlike
// in the amount dialog.
TEST_F(ModalPopupTest, TheGoodsDialogShowsMoneyStringsAndClosesOnConfirm) {
    auto data = std::make_shared<Zelk::GoodsModalUIData>();
    data->amountGoods = 1200;
    data->costGoods = 1234567;
    bool confirmed = false;
    data->confirmCallback = [&](ConfirmSource) { confirmed = true; };
    auto popup = Open<Zelk::GoodsModalPopup>(data);
    EXPECT_EQ(popup->amountGoodsText->text(), "1,200");
    EXPECT_EQ(popup->costGoodsText->text(), "1,234,567");
    Tap(popup->confirmBtn->gameObject());
    Settle();
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(popup);
}

// A plain PopupData lacks the modal fields. The mismatch is logged as an error that names
// ModalUIData, while the open task still succeeds with a live dialog. The capture must exist
// before the dialog opens.
TEST_F(ModalPopupTest, AWrongRecordIsLoggedAndTheDialogStillOpens) {
    engine::LogCapture log;
    auto task = UIExtension::Open<Zelk::InputModalPopup>(std::make_shared<PopupData>(UIType::InputModalPopup));
    Run(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ModalUIData"));
}

// Templates are created directly under the popup root, without the opener or a data record, so
// each must survive a frame with nothing filled in. Each one is destroyed before the next is made.
TEST_F(ModalPopupTest, EveryTemplateOpensHeadless) {
    for (const auto& path : AllTemplatePaths()) {
        auto* made = engine::Resources::Instantiate(path, ui.controller->PopupRoot());
        ASSERT_NE(made, nullptr) << path;
        engine::Engine::Tick(0.02);
        engine::Destroy(*made);
    }
    auto* snack = engine::Resources::Instantiate(Zelk::Snackbar::kPrefabPath);
    ASSERT_NE(snack, nullptr);
    EXPECT_NE(snack->GetComponent<Zelk::Snackbar>(), nullptr);
}

}  // namespace
}  // namespace uitest
