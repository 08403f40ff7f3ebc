#pragma once
// The character-name dialog: confirm disables itself until the server answers; the
// registration errors show under the field until the text changes.

#include "foundation/IDataObserver.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "ui/modal/InputModalPopup.hpp"

namespace Zelk {

class InputNameModalPopup : public InputModalPopup,
                            public Quorlo::Common::IDataObserver<Quorlo::Network::Data::EmptyResponseData> {
public:
    // The answers it observes.
    static constexpr int kRegistrationFail = 20001;
    static constexpr int kNicknameSpecial = 20040;
    static constexpr int kBlocked = 20017;
    static constexpr int kRegistrationSuccess = 10004;

    engine::Handle<engine::LocalizedText> errorText;
    bool isPossibleConfirm = true;

    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::EmptyResponseData> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
};

}  // namespace Zelk
