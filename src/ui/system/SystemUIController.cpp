/*
 * Passes toast and loading requests on to their widgets and shows the text of the server's toast
 * push. Start registers with the notification hub and OnDestroy undoes it with the same code. A
 * widget that is not set makes its request do nothing.
 */
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Common::Controller {

using Quorlo::Common::DataNotificationManager;
using Quorlo::Network::Data::StringResponseData;

engine::Task<void> SystemUIController::Start() {
    if (auto* hub = DataNotificationManager<StringResponseData>::GetInstance()) hub->AddObserver(kCommonToastMessage, this);
    co_return;
}

void SystemUIController::OnDestroy() {
    if (auto* hub = DataNotificationManager<StringResponseData>::GetInstance()) hub->RemoveObserver(kCommonToastMessage, this);
    Singleton<SystemUIController>::OnDestroy();
}

void SystemUIController::OnMessageReceived(int code, std::shared_ptr<StringResponseData> data) {
    if (code != kCommonToastMessage || !data || !toast) return;
    toast->Show(data->context);
}

void SystemUIController::ShowToast(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters) {
    if (toast) toast->ShowTranslation(term, parameters);
}

// Calls are not counted: after true, true, false the indicator hides.
void SystemUIController::ShowLoading(bool value) {
    if (!loadingUI) return;
    if (value) {
        loadingUI->Show();
    } else {
        loadingUI->Hide();
    }
}

}  // namespace Zelk::Common::Controller
