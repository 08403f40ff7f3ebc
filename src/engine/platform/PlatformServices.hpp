#pragma once
// The process's platform services. Configure() builds the local implementations from the
// platform settings; each Set...() replaces one (tests install fakes this way). Accessors
// never return null: an unconfigured service gets its local form with default settings.
#include "engine/platform/AppleSignIn.hpp"
#include "engine/platform/Attribution.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/FacebookSdk.hpp"
#include "engine/platform/GoogleSignIn.hpp"
#include "engine/platform/LinkOpener.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/platform/PurchaseStore.hpp"
#include "engine/platform/PushMessaging.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/platform/RemoteConfig.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlatformServices {
public:
    // Replaces every service by its local form built from `settings`. With desktopLinks the
    // link opener starts the desktop's opener; otherwise it only logs and records links.
    static void Configure(const PlatformSettings& settings, bool desktopLinks = false);
    // Configure() from the build settings' "platform" object with the command-line options laid
    // over it (see PlatformSettings::ApplyCommandLine).
    static void ConfigureFromBuildSettings(const std::vector<std::string>& args, bool desktopLinks = false);
    // Back to unconfigured (every service rebuilt from default settings on next use).
    static void Reset();

    static IReachability& Reachability();
    static IDeviceInfo& DeviceInfo();
    static ILinkOpener& LinkOpener();
    static IPushMessaging& PushMessaging();
    static IRemoteConfig& RemoteConfig();
    static IAttribution& Attribution();
    static IFacebookSdk& Facebook();
    static IGoogleSignIn& Google();
    static IAppleSignIn& Apple();
    static IPurchaseStore& PurchaseStore();

    static void SetReachability(std::unique_ptr<IReachability> service);
    static void SetDeviceInfo(std::unique_ptr<IDeviceInfo> service);
    static void SetLinkOpener(std::unique_ptr<ILinkOpener> service);
    static void SetPushMessaging(std::unique_ptr<IPushMessaging> service);
    static void SetRemoteConfig(std::unique_ptr<IRemoteConfig> service);
    static void SetAttribution(std::unique_ptr<IAttribution> service);
    static void SetFacebook(std::unique_ptr<IFacebookSdk> service);
    static void SetGoogle(std::unique_ptr<IGoogleSignIn> service);
    static void SetApple(std::unique_ptr<IAppleSignIn> service);
    static void SetPurchaseStore(std::unique_ptr<IPurchaseStore> service);

    // The settings the services were last configured with.
    static const PlatformSettings& Settings();
};

}  // namespace engine
