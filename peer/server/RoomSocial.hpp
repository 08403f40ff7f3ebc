#pragma once
// The remote player Biscuit's social life in zelk-peer's world, for one signed-in player: he
// invites the player to his party 5 s after the first entry (again 30 s after a refusal), turns
// his weapon page every 20 s and chats every 6 s (a plain line, a long Korean line, a line with
// markup in it); a System line comes every 30 s. A chat of the player comes back to the room
// as the player's line. Accepting the invitation makes a party of two, the player first;
// the player may leave it again.
//
//   RoomSocial social(playerId, "Rex");
//   send(social.Step(0.1, mapId));
//   send(social.Chat("hello"));
//   send(social.Accept(partyId));   // then social.PartyInfo(partyId)

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Peer {

class RoomSocial {
public:
    static constexpr int32_t kPartyId = 5;
    static constexpr int32_t kBiscuitId = 9000;
    static constexpr int32_t kBiscuitIndex = 2;
    static constexpr int32_t kMyIndex = 1;
    static constexpr double kInviteAfter = 5;
    static constexpr double kInviteAgainAfter = 30;
    static constexpr double kChatEvery = 6;
    static constexpr double kSystemEvery = 30;
    static constexpr double kWeaponPageEvery = 20;
    static constexpr const char* kInvitation = "Biscuit invites you to his party";

    RoomSocial(int32_t playerId, std::string nickname) : playerId_(playerId), nickname_(std::move(nickname)) {}

    // What became due over `seconds`; `mapId` is the player's map, for the party's records.
    std::vector<uint8_t> Step(double seconds, int32_t mapId);
    // The chat push of the player's line, or nothing for an empty one.
    std::vector<uint8_t> Chat(const std::string& text) const;
    // The invitation's acceptance: its success answer with the party id, or the failure answer
    // when no invitation to that party is open.
    std::vector<uint8_t> Accept(int32_t partyId);
    // The invitation's refusal: nothing is answered; the next invitation comes 30 s later.
    std::vector<uint8_t> Reject(int32_t partyId);
    // The party's record (the player first, then Biscuit, who owns it), or the failure answer
    // when the player is in no party of that id.
    std::vector<uint8_t> PartyInfo(int32_t partyId) const;

    // Leaving the party: its success answer with the party id, the next invitation 30 s later;
    // nothing when the player is not in a party of that id.
    std::vector<uint8_t> Leave(int32_t partyId);

    bool InParty() const { return inParty_; }

    // Biscuit's chat lines, in turn.
    static const std::vector<std::string>& Lines();

private:
    int32_t playerId_;
    std::string nickname_;
    int32_t mapId_ = 1;
    bool inParty_ = false;
    bool invited_ = false;        // an invitation is open
    double untilInvite_ = kInviteAfter;
    double untilChat_ = kChatEvery;
    double untilSystem_ = kSystemEvery;
    double untilWeaponPage_ = kWeaponPageEvery;
    int chats_ = 0;
    int32_t weaponPage_ = 0;
};

}  // namespace Zelk::Peer
