// The profile popup's template, built in code: the character picture on the left; level,
// nickname over its shadow, the online badge or last-seen text and the introduction on the
// right; the edit, add-friend, delete-friend, chat and party-invite buttons along the bottom.

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "screens/friend/UserConnectionUI.hpp"
#include "screens/profile/PlayerInfoUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens::Profile {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr float kWindowW = 820;
constexpr float kWindowH = 520;
// Centre of the right-hand column. Its boxes, 460 wide, run from -80 to 380, inside the window's
// half width of 410 and clear of the picture, which ends at -120.
constexpr float kInfoX = 150;
constexpr engine::Color kPicture{0.1f, 0.12f, 0.16f, 1};
constexpr engine::Color kOnline{0.3f, 0.8f, 0.4f, 1};
constexpr engine::Color kShadow{0, 0, 0, 0.6f};
constexpr engine::Color kDelete{0.86f, 0.3f, 0.25f, 1};

// Places a button on the bottom row: y is -260 + 56 = -204 for every one, and the caller picks x.
// At 180 wide, buttons 200 apart leave a gap of 20.
engine::Button& ActionButton(engine::GameObject& window, const std::string& name, const std::string& term, float x,
                             engine::Color color) {
    auto& button = MakeButton(window, name, x, -kWindowH / 2 + 56, 180, 60, color);
    TermLabel(button.gameObject(), "caption", term, 0, 0, 172, 52, 22, kTextLight);
    return button;
}

// Builds the online and last-seen views one over the other in the same 460 by 40 area and hands
// their component to the popup.
void BuildConnection(engine::GameObject& window, PlayerInfoUI& popup) {
    auto& object = Element(window, "userConnectionUI", kInfoX, 60, 460, 40);
    auto& connection = object.AddComponent<Zelk::Screens::Friend::UserConnectionUI>();
    auto& online = Element(object, "onlineRoot", 0, 0, 460, 40);
    Panel(online, "badge", -215, 0, 20, 20, kOnline);
    TermLabel(online, "caption", "UI/social_online", 20, 0, 400, 36, 22, kOnline, engine::TextAnchor::MiddleLeft);
    auto& offline = Element(object, "offlineRoot", 0, 0, 460, 40);
    connection.offlineText =
        &TermLabel(offline, "offlineText", "UI/social_recently", 0, 0, 460, 36, 22, kCancel, engine::TextAnchor::MiddleLeft);
    // One view has to start hidden, or both texts would overlap.
    offline.SetActive(false);
    connection.onlineRoot = &online;
    connection.offlineRoot = &offline;
    popup.userConnectionUI = &connection;
}

void BuildPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<PlayerInfoUI>();
    const auto frame = PopupFrame(root, kWindowW, kWindowH, "UI/profile_title");
    popup._bg = frame.bg;
    popup._closeBtn = frame.close;
    // The controls below are placed in the frame's window, so their positions count from its
    // centre and not from the root's.
    auto& window = *frame.window;

    popup.characterImage = &Panel(window, "characterImage", -kWindowW / 2 + 160, 20, 260, 300, kPicture);
    // Replaces the dark colour the panel was just created with, since a white tint leaves a
    // picture's own colours as they are.
    popup.characterImage->color = engine::Color{1, 1, 1, 1};
    auto& level = Panel(window, "levelBadge", kInfoX - 190, 150, 80, 56, kHeader).gameObject();
    popup.levelText = &Label(level, "levelText", 0, 0, 76, 52, 28, kTextLight);
    // The same box and font size as the nickname, moved 2 to the right and 2 down. Both labels
    // need the same text for the shadow to fit.
    popup.nicknameTextShadow =
        &Label(window, "nicknameTextShadow", kInfoX + 62, 148, 360, 56, 32, kShadow, engine::TextAnchor::MiddleLeft);
    popup.nicknameText = &Label(window, "nicknameText", kInfoX + 60, 150, 360, 56, 32, kTextLight, engine::TextAnchor::MiddleLeft);
    BuildConnection(window, popup);
    auto& introduction = Panel(window, "introduceBox", kInfoX, -40, 460, 150, kPicture).gameObject();
    popup.introduceText = &Label(introduction, "introduceText", 0, 0, 440, 140, 22, kTextLight, engine::TextAnchor::UpperLeft);

    popup.editIntroduceButton = &ActionButton(window, "editIntroduceButton", "UI/profile_edit", 0, kCancel);
    // Adding and deleting a friend share the place at x -200, as editing and chatting share x 0.
    // Two active buttons in one place would cover each other, so a change to their visibility has
    // to keep each pair exclusive.
    popup.addFriendButton = &ActionButton(window, "addFriendButton", "UI/social_add_friend", -200, kConfirm);
    popup.deleteFriendButton = &ActionButton(window, "deleteFriendButton", "UI/social_delete_friend", -200, kDelete);
    popup.chatButton = &ActionButton(window, "chatButton", "UI/social_chat", 0, kConfirm);
    popup.invitePartyButton = &ActionButton(window, "invitePartyButton", "UI/party_invite", 200, kHeader);
}

}  // namespace

void PlayerInfoUI::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, BuildPopup); }

}  // namespace Zelk::Screens::Profile
