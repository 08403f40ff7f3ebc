#pragma once
// Requests for the shared modal dialogs. Every request carries `confirmTask`: the confirm
// callback receives it, and the dialog closes itself once it completes with true. The plain
// and goods dialogs also close on their confirm and cancel clicks; the input and amount
// dialogs close on confirm only through `confirmTask`.
//
//   auto data = std::make_shared<Zelk::ModalUIData>();
//   data->titleData = LocalizationData("UI/common_notice", {});
//   data->confirmCallback = [](engine::CompletionSource<bool> done) { done.TrySetResult(true); };
//   Zelk::Common::Extension::UIExtension::Open(data);

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Task.hpp"
#include "foundation/localization/LocalizationData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk {

using ConfirmSource = engine::CompletionSource<bool>;
using Zelk::Common::Localization::LocalizationData;

class ModalUIData : public Zelk::Common::Data::PopupData {
public:
    ModalUIData() : PopupData(Zelk::Common::Data::UIType::ModalPopup) {}

    std::function<void(ConfirmSource)> confirmCallback;
    std::function<void()> cancelCallback;
    bool isOnlyConfirm = false;
    bool isHeaderActive = true;
    bool isBGOnClickCallbackConfirm = false;
    // A label left unset keeps the template's text.
    std::optional<LocalizationData> titleData;
    std::optional<LocalizationData> contentsFieldData;
    std::optional<LocalizationData> confirmData;
    std::optional<LocalizationData> cancelData;
    ConfirmSource confirmTask;

protected:
    explicit ModalUIData(Zelk::Common::Data::UIType type) : PopupData(type) {}
};

class InputModalUIData : public ModalUIData {
public:
    InputModalUIData() : ModalUIData(Zelk::Common::Data::UIType::InputModalPopup) {}

    // Receives the source and the typed text (hides the base's callback of the same name).
    std::function<void(ConfirmSource, const std::string&)> confirmCallback;
    // Seconds of the resend count-down; 0: no resend button.
    float timeOut = 0;
    std::optional<LocalizationData> inputDefaultFieldData;
    std::function<void()> retryCallback;

protected:
    explicit InputModalUIData(Zelk::Common::Data::UIType type) : ModalUIData(type) {}
};

class InputNameModalPopupData : public InputModalUIData {
public:
    InputNameModalPopupData() : InputModalUIData(Zelk::Common::Data::UIType::InputNameModalPopup) {}
};

class AmountModalUIData : public ModalUIData {
public:
    AmountModalUIData() : ModalUIData(Zelk::Common::Data::UIType::AmountModalPopup) {}

    // Receives the source and the chosen amount (hides the base's callback of the same name).
    std::function<void(ConfirmSource, int)> confirmCallback;
    // Its amount is the upper bound of the choice.
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
};

class GoodsModalUIData : public ModalUIData {
public:
    GoodsModalUIData() : ModalUIData(Zelk::Common::Data::UIType::GoodsModalPopup) {}

    int amountGoods = 0;
    int costGoods = 0;
};

}  // namespace Zelk
