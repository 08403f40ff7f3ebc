// The cash shop's template, built in code: the dimmed background, a window with the money and
// paw-credit amounts, a row of five pack cells, the experience-potion button and the close
// button.

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "login/purchase/CashShopUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace {

using namespace Zelk::Common::UI::Templates;

// CashShopUI::Start pairs cells with its list of five packs and stops at the shorter of the two,
// so a change here needs a matching change there.
constexpr int kCellCount = 5;
constexpr float kWindowW = 1100;
constexpr float kWindowH = 600;
constexpr float kCellW = 190;
constexpr float kCellH = 300;
constexpr float kCellGap = 16;
constexpr engine::Color kCell{0.22f, 0.25f, 0.33f, 1};
constexpr engine::Color kCredit{0.98f, 0.78f, 0.25f, 1};

CashShopProductCell& Cell(engine::GameObject& parent, int index) {
    // Centres the row on its parent: the middle index, 2, lands at 0, and each step is 190 + 16 =
    // 206 units, giving -412, -206, 0, 206 and 412. The outer edges reach 507 each way, within the
    // 530 that half of the products element allows.
    const float x = (static_cast<float>(index) - (kCellCount - 1) / 2.0f) * (kCellW + kCellGap);
    auto& object = Panel(parent, "cashProducts" + std::to_string(index), x, 0, kCellW, kCellH, kCell).gameObject();
    auto& cell = object.AddComponent<CashShopProductCell>();
    cell.productImg = &Panel(object, "productImg", 0, 60, 120, 120, kCredit);
    cell.creditImg = &Panel(object, "creditImg", 60, 110, 36, 36, kCredit);
    cell.productNameText = &Label(object, "productNameText", 0, -30, kCellW - 16, 40, 24, kTextLight);
    auto& buy = MakeButton(object, "buyBtn", 0, -105, kCellW - 30, 60, kConfirm);
    cell.buyBtn = &buy;
    // The price label is a child of the button, so its position is relative to the button. SetData
    // later sets the same term again with the price as its parameter.
    cell.priceText = &TermLabel(buy.gameObject(), "priceText", "UI/cashshop_price", 0, 0, kCellW - 40, 56, 24, kTextLight);
    return cell;
}

void BuildCashShop(engine::GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    auto& shop = root.AddComponent<CashShopUI>();
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    // The background is a button covering the whole root, so without this it could show the usual
    // button state changes when pressed.
    bg.transition = engine::Selectable::Transition::None;
    shop._bg = &bg;

    auto& window = Panel(root, "window", 0, 0, kWindowW, kWindowH, kPanel).gameObject();
    // Offsets are measured from the window's centre: x is 550 - 40 = 510 and y is 300 - 40 = 260,
    // which leaves 12 units between the 56-unit button and the window's edges.
    shop._closeBtn = &MakeButton(window, "_closeBtn", kWindowW / 2 - 40, kWindowH / 2 - 40, 56, 56, kCancel);
    shop.coinAmountText = &Label(window, "coinAmountText", -260, kWindowH / 2 - 50, 300, 50, 30, kTextLight);
    shop.creditAmountText = &Label(window, "creditAmountText", 120, kWindowH / 2 - 50, 300, 50, 30, kCredit);
    auto& products = Element(window, "products", 0, 10, kWindowW - 40, kCellH);
    // The order of insertion matters, because Start picks the pack for a cell by its position in
    // this list.
    for (int i = 0; i < kCellCount; ++i) shop.cashProducts.emplace_back(&Cell(products, i));
    shop.expPotionBuyBtn = &MakeButton(window, "expPotionBuyBtn", 0, -kWindowH / 2 + 60, 320, 64, kConfirm);
}

}  // namespace

void CashShopUI::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildCashShop); }
