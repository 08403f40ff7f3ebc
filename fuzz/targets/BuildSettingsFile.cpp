// The build-settings file a deployment supplies, read at start and then asked for values
// the way the client asks for them.

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTargets.hpp"
#include "engine/BuildSettings.hpp"
#include "engine/DataFolder.hpp"
#include "foundation/Const.hpp"

namespace zelk_fuzz {

int BuildSettingsFile(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    const auto file = engine::DataFolder::Path() / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!engine::BuildSettings::LoadFile(file)) return 0;
    for (const char* key : {"channelStateWebHost", "developerServerHosts", "connectionDebugLog", "dataFolder",
                            "/platform/appVersion", "/google/clientId", "/"}) {
        (void)engine::BuildSettings::GetString(key);
        (void)engine::BuildSettings::GetInt(key);
        (void)engine::BuildSettings::GetBool(key);
        (void)engine::BuildSettings::Get(key);
    }
    (void)Quorlo::Common::Const::ChannelStateWebURL();
    engine::BuildSettings::LoadJson(nlohmann::json::object());
    return 0;
}

}  // namespace zelk_fuzz
