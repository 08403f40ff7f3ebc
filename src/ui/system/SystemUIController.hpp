#pragma once
// The overlay above the screen stack: the toast and the loading indicator, and the server's
// common toast push (answer 10387) shown untranslated.
//
//   SystemUIController::Instance()->ShowToast("Message/network_error_not_reachable", {});

#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/common/StringResponseData.hpp"
#include "ui/system/LoadingUI.hpp"
#include "ui/system/Toast.hpp"

namespace Zelk::Common::Controller {

class SystemUIController : public Zelk::Common::Util::Singleton<SystemUIController>,
                           public Quorlo::Common::IDataObserver<Quorlo::Network::Data::StringResponseData> {
public:
    static constexpr int kCommonToastMessage = 10387;

    engine::Handle<Zelk::Common::UI::Toast> toast;
    engine::Handle<Zelk::LoadingUI> loadingUI;

    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::StringResponseData> data) override;
    void ShowToast(const std::string& term, const std::vector<engine::LocalizationParameter>& parameters);
    void ShowLoading(bool value);

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
};

}  // namespace Zelk::Common::Controller
