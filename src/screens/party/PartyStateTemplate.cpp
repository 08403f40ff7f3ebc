// The party panel's template, built in code: three member cells with badge, owner mark, name,
// health bar and the profile, delegate and kick buttons; the two settings-menu looks; and the
// create, invite, leave, delete and settings buttons.

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "screens/party/PartyStateUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens::Party {

namespace {

using namespace Zelk::Common::UI::Templates;

// A party holds up to four members and the local player gets no cell, which leaves three.
constexpr int kCells = 3;
constexpr float kCellW = 260;
constexpr float kCellH = 64;
constexpr engine::Color kCell{0.16f, 0.18f, 0.24f, 0.85f};
constexpr engine::Color kHp{0.85f, 0.25f, 0.25f, 1};
constexpr engine::Color kOwner{0.98f, 0.78f, 0.25f, 1};

// Builds one row and connects its controls to the cell's handles. Rows are 70 apart, the height of
// 64 plus a gap of 6, so indexes 0, 1 and 2 sit at y 70, 0 and -70. Horizontal positions count
// from the row's centre: the badge at -130 + 20 = -110 lies near the left edge.
PartyMemberCell& Cell(engine::GameObject& parent, int index) {
    auto& object = Panel(parent, "partyMemberCells" + std::to_string(index), 0, 70 - index * (kCellH + 6), kCellW, kCellH, kCell)
                       .gameObject();
    auto& cell = object.AddComponent<PartyMemberCell>();
    auto& tagObject = Panel(object, "partyTag", -kCellW / 2 + 20, 0, 28, 28, kHeader).gameObject();
    auto& tag = tagObject.AddComponent<PartyTag>();
    tag.backgroundImage = tagObject.GetComponent<engine::Image>();
    tag.numberText = &Label(tagObject, "numberText", 0, 0, 26, 26, 18, kTextLight);
    tag.backgroundColors = {engine::Color{0.3f, 0.6f, 1, 1}, engine::Color{0.3f, 0.8f, 0.4f, 1},
                            engine::Color{0.95f, 0.6f, 0.2f, 1}, engine::Color{0.8f, 0.4f, 0.9f, 1}};
    cell.partyTag = &tag;
    auto& owner = Panel(object, "ownerObject", -kCellW / 2 + 44, 18, 16, 16, kOwner).gameObject();
    // Hidden until SetData learns whether this member owns the party.
    owner.SetActive(false);
    cell.ownerObject = &owner;
    cell.playerNameText = &Label(object, "playerNameText", 0, 12, 150, 28, 20, kTextLight);
    auto& hp = Panel(object, "playerHpImg", 0, -16, 150, 10, kHp);
    // SetHpSlider drives this bar through its fill amount, hence the filled type.
    hp.type = engine::Image::Type::Filled;
    cell.playerHpImg = &hp;
    // Has no visible colour of its own: it lies over the name and health bar at the row's full
    // height, so pressing that area opens the profile.
    cell.playerInfoBtn = &MakeButton(object, "playerInfoBtn", 0, 0, 150, kCellH, engine::Color{0, 0, 0, 0});
    cell.delegatePartyBtn = &MakeButton(object, "delegatePartyBtn", kCellW / 2 - 60, 0, 48, 48, kConfirm);
    TermLabel(cell.delegatePartyBtn->gameObject(), "caption", "UI/party_delegate", 0, 0, 46, 44, 13, kTextLight);
    cell.expelPartyBtn = &MakeButton(object, "expelPartyBtn", kCellW / 2 - 24, 0, 40, 48, kError);
    TermLabel(cell.expelPartyBtn->gameObject(), "caption", "UI/party_kick", 0, 0, 38, 44, 13, kTextLight);
    // A row starts hidden, and SetData shows it once it has a member.
    object.SetActive(false);
    return cell;
}

// Lays out the whole panel and fills the handles that PartyStateUI reads in Awake and Refresh. The
// create area and the owner's menu share the spot at y 150; Refresh shows the first only without a
// party and the second only to an owner, so they do not appear together.
void BuildPanel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {280, 360};
    auto& panel = root.AddComponent<PartyStateUI>();
    auto& members = Element(root, "memberRoot", 0, -20, kCellW, 240);
    panel.memberRoot = &members;
    for (int i = 0; i < kCells; ++i) panel.partyMemberCells.emplace_back(&Cell(members, i));

    // The create and leave buttons each get an area of their own because Refresh hides the
    // button's parent. Other controls placed in the same area would vanish with it.
    auto& createArea = Element(root, "createArea", 0, 150, kCellW, 50);
    panel.createPartyBtn = &MakeButton(createArea, "createPartyBtn", 0, 0, 200, 46, kConfirm);
    TermLabel(panel.createPartyBtn->gameObject(), "caption", "UI/party_create", 0, 0, 196, 42, 20, kTextLight);
    auto& leaveArea = Element(root, "leaveArea", 0, -160, kCellW, 50);
    panel.leavePartyBtn = &MakeButton(leaveArea, "leavePartyBtn", 0, 0, 200, 46, kCancel);
    TermLabel(panel.leavePartyBtn->gameObject(), "caption", "UI/party_leave", 0, 0, 196, 42, 20, kTextLight);

    auto& menu = Element(root, "menuRoot", 0, 150, kCellW, 50);
    panel.menuRoot = &menu;
    panel.invitePartyBtn = &MakeButton(menu, "invitePartyBtn", -80, 0, 90, 46, kConfirm);
    TermLabel(panel.invitePartyBtn->gameObject(), "caption", "UI/party_invite", 0, 0, 86, 42, 18, kTextLight);
    panel.deletePartyBtn = &MakeButton(menu, "deletePartyBtn", 20, 0, 90, 46, kError);
    TermLabel(panel.deletePartyBtn->gameObject(), "caption", "UI/party_delete", 0, 0, 86, 42, 18, kTextLight);
    auto& closed = Element(root, "menuClosed", 110, 150, 50, 50);
    auto& open = Element(root, "menuOpen", 110, 150, 50, 50);
    // The two looks occupy the same place, so one starts hidden. This matches isSettingMenu, which
    // starts false.
    open.SetActive(false);
    // The order matters: ActiveSettingMenu shows entry 0 while the menu is closed and entry 1
    // while it is open.
    panel.menuObjects[0] = &closed;
    panel.menuObjects[1] = &open;
    panel.partySettingBtn = &MakeButton(closed, "partySettingBtn", 0, 0, 46, 46, kHeader);
    TermLabel(panel.partySettingBtn->gameObject(), "caption", "UI/party_settings", 0, 0, 44, 42, 13, kTextLight);
    panel.partySettingCloseBtn = &MakeButton(open, "partySettingCloseBtn", 0, 0, 46, 46, kCancel);
    TermLabel(panel.partySettingCloseBtn->gameObject(), "caption", "UI/party_settings_done", 0, 0, 44, 42, 13, kTextLight);
}

}  // namespace

// Hands over the building function itself, not a finished panel.
void PartyStateUI::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildPanel); }

}  // namespace Zelk::Screens::Party
