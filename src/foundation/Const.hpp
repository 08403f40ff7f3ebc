#pragma once
// Shared constants of the client.

#include <string>
#include <string_view>

namespace Quorlo::Common {

struct Const {
    static constexpr int PORT = 1993;                   // default TCP port of a channel host
    static constexpr int REQUEST_HEADER_SIZE = 8;       // request header: length and code
    static constexpr int REQUEST_DATA_CODE_SIZE = 4;    // request code
    static constexpr int RECEIVE_HEADER_SIZE = 12;      // answer header: length, code, count
    static constexpr int RESPONSE_DATA_CODE_SIZE = 4;   // answer code
    static constexpr int RESPONSE_DATA_COUNT_SIZE = 4;  // answer element count

    static constexpr float ServerPositionUnits = 10000.0f;  // server units per world unit

    static constexpr std::string_view CharacterControllerPath = "Prefabs/Controllers/UserRoot";
    static constexpr std::string_view CharacterPartsPath = "Prefabs/Character/Player_Parts";
    static constexpr std::string_view SkillIconPath = "Sprites/Icon_Skill";
    static constexpr std::string_view ItemIconPath = "Sprites/Icon_Item";
    static constexpr std::string_view NpcJobIconPath = "Sprites/Icon_NPCJob";
    static constexpr std::string_view MiniMapSpritePath = "Sprites/MiniMap";
    static constexpr std::string_view WorldMapUIPath = "Sprites/WorldMap";
    static constexpr std::string_view MapPath = "Prefabs/Map";
    static constexpr std::string_view FXPath = "Prefabs/FX";
    static constexpr std::string_view PlayerCharacterSpritePath = "Sprites/Character/PlayerCharacter";
    static constexpr std::string_view PROJECT_SETTING_PATH = "ProjectOutput/ProjectSetting";
    static constexpr std::string_view USER_TOKEN_DATA_FILENAME = "UserInfo.txt";

    static constexpr int MaxReforgeLevel = 5;  // highest reforge level of one metal tier

    // Path of the channel list on the web host.
    static constexpr std::string_view ChannelStatePath = "/html/zelk.php";
    // Build setting holding the web host's address, scheme included ("https://host").
    static constexpr std::string_view ChannelStateHostSetting = "channelStateWebHost";

    // Build setting holding a whole channel-list address that replaces the web host's.
    static constexpr std::string_view ChannelListUrlSetting = "channelListUrl";

    // The channel-list address: the build's whole address when it names one, else the build's
    // web host followed by ChannelStatePath. A host given without a scheme is reached over
    // https. Empty when the build names neither.
    static std::string ChannelStateWebURL();
};

}  // namespace Quorlo::Common
