/*
 * Fills one cash shop cell from the product set held by IAPManager and turns translated price
 * numbers into display text. SetData looks the pack up, writes name and price, and ties the buy
 * button to IAPManager::BuyProductID.
 */
#include "login/purchase/CashShopProductCell.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/localization/Localization.hpp"
#include "foundation/localization/LocalizationExtension.hpp"
#include "login/purchase/IAPManager.hpp"

namespace {

constexpr std::string_view kTermSuffix = "_Term";

std::string WithSeparators(unsigned long long whole) {
    std::string digits = std::to_string(whole);
    // Works from the right, so an inserted comma never shifts a position still to be handled:
    // 1234567 becomes 1234,567 and then 1,234,567. Three digits or fewer start at zero or below
    // and stay as they are.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

}  // namespace

std::string CashShopProductCell::FormatPrice(const std::string& number) {
    double value = 0;
    const char* begin = number.data();
    const char* end = begin + number.size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    // The whole text must be used up, so an empty string, "12 USD" and "1e3" all throw. The finite
    // test is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument("the price \"" + number + "\" is not a number");
    }
    const bool negative = value < 0;
    // Rounding to whole cents first keeps the later steps in integers. "1234.5" gives 123450
    // cents, then "1,234" and fraction 50, written ".5"; "0.05" gives fraction 5, written ".05". A
    // value such as -0.001 rounds to zero cents and loses its minus sign.
    const auto cents = static_cast<unsigned long long>(std::llround(std::fabs(value) * 100.0));
    std::string text = (negative && cents != 0 ? "-" : "") + WithSeparators(cents / 100);
    const unsigned long long fraction = cents % 100;
    if (fraction != 0) {
        text += "." + std::to_string(fraction / 10);
        if (fraction % 10 != 0) text += std::to_string(fraction % 10);
    }
    return text;
}

void CashShopProductCell::SetData(Zelk::Common::DataSet::IAPProductEnums iAPProduct) {
    // Clearing the old listeners first lets a cell be filled again without one press buying twice.
    // The new listener is added last, so when the lookup or the price throws, the button buys
    // nothing.
    if (buyBtn) buyBtn->onClick.RemoveAllListeners();
    if (creditImg) creditImg->gameObject().SetActive(false);

    IAPManager* manager = IAPManager::Instance();
    const auto* product = manager != nullptr ? manager->Product(iAPProduct) : nullptr;
    if (product == nullptr) throw std::invalid_argument("the product set lacks a pack of the cash shop");

    const std::string& name = product->ProductName;
    const bool isTerm = name.size() >= kTermSuffix.size() && name.compare(name.size() - kTermSuffix.size(), kTermSuffix.size(), kTermSuffix) == 0;
    if (productNameText) {
        productNameText->SetText(isTerm ? engine::Localization::GetTranslation(name)
                                        : name + " " + engine::Localization::GetTranslation("UI/cashshop_paw_credit"));
    }
    const std::string price = FormatPrice(engine::Localization::GetTranslation(product->ProductPriceTerm));
    if (priceText) {
        Zelk::Common::Localization::LocalizationExtension::SetTerm(
            *priceText, Zelk::Common::Localization::LocalizationData("UI/cashshop_price", {{"p1", price}}));
    }
    if (buyBtn) {
        const std::string productId = product->ProductID;
        // The id is captured by value, so the listener does not depend on the product pointer,
        // which points into the manager's set. The manager is looked up again at each press.
        buyBtn->onClick.AddListener([productId] {
            if (auto* shop = IAPManager::Instance()) shop->BuyProductID(productId);
        });
    }
}
