/*
 * Holds the process's services in one registry and builds them lazily. Configure stores the
 * settings and empties the slots; an accessor then fills its slot on first use through the
 * matching Make function, and later calls return the same object. A setter puts another
 * implementation in the slot, which the accessor then returns instead of building one. Because
 * Configure empties the slots, replacements have to be installed after it. References from an
 * accessor end with the object in the slot, so they must not be kept across Configure, Reset or a
 * setter for that service.
 */
#include "engine/platform/PlatformServices.hpp"

#include "engine/BuildSettings.hpp"

namespace engine {
namespace {

// Owns the services and the settings they are built from. A null slot means "not built yet", not
// "unavailable".
struct Registry {
    PlatformSettings settings;
    bool desktopLinks = false;
    std::unique_ptr<IReachability> reachability;
    std::unique_ptr<IDeviceInfo> deviceInfo;
    std::unique_ptr<ILinkOpener> linkOpener;
    std::unique_ptr<IPushMessaging> push;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IFacebookSdk> facebook;
    std::unique_ptr<IGoogleSignIn> google;
    std::unique_ptr<IAppleSignIn> apple;
    std::unique_ptr<IPurchaseStore> store;
};

// A function-local static is built on the first call, so code running during static initialisation
// elsewhere can use it too.
Registry& Get() {
    static Registry registry;
    return registry;
}

template <typename T, typename Make>
T& OrMake(std::unique_ptr<T>& slot, Make make) {
    // The settings are read at this moment, not when Configure ran, and just for an empty slot. A
    // service that exists keeps what it was built with.
    if (!slot) slot = make(Get().settings);
    return *slot;
}

std::unique_ptr<IReachability> MakeReachability(const PlatformSettings& s) {
    return std::make_unique<LocalReachability>(s.GetString("reachability", "auto"));
}

std::unique_ptr<IDeviceInfo> MakeDeviceInfo(const PlatformSettings& s) {
    LocalDeviceInfo::Options options;
    // An empty override leaves the id to be derived from the machine. The two reads below pass the
    // Options defaults as fallbacks, so a missing key keeps them.
    options.deviceIdOverride = s.GetString("deviceId");
    options.appVersion = s.GetString("appVersion", options.appVersion);
    options.packageId = s.GetString("packageId", options.packageId);
    return std::make_unique<LocalDeviceInfo>(std::move(options));
}

std::unique_ptr<ILinkOpener> MakeLinkOpener(const PlatformSettings&) {
    // The flag lives in the registry and not in the settings, so the factory's argument goes
    // unused. Configure sets it before an accessor can ask for the opener.
    if (Get().desktopLinks) return std::make_unique<DesktopLinkOpener>();
    return std::make_unique<RecordingLinkOpener>();
}

std::unique_ptr<IPushMessaging> MakePush(const PlatformSettings& s) {
    return std::make_unique<LocalPushMessaging>(ParseDependencyStatus(s.GetString("pushStatus")));
}

std::unique_ptr<IRemoteConfig> MakeRemoteConfig(const PlatformSettings& s) {
    return std::make_unique<LocalRemoteConfig>(s.Object("remoteConfig"));
}

std::unique_ptr<IAttribution> MakeAttribution(const PlatformSettings&) { return std::make_unique<LocalAttribution>(); }

std::unique_ptr<IFacebookSdk> MakeFacebook(const PlatformSettings& s) {
    // The values fill Options by position: token, cancel, failInit. The last is fixed to false, so
    // no setting makes this initialisation fail.
    return std::make_unique<LocalFacebookSdk>(
        LocalFacebookSdk::Options{s.GetString("facebookToken"), s.GetBool("facebookCancel"), false});
}

std::unique_ptr<IGoogleSignIn> MakeGoogle(const PlatformSettings& s) {
    return std::make_unique<LocalGoogleSignIn>(
        LocalGoogleSignIn::Options{s.GetString("googleAuthCode"), s.GetBool("googleCancel"), s.GetString("googleError")});
}

std::unique_ptr<IAppleSignIn> MakeApple(const PlatformSettings& s) {
    // Three strings are filled by position, so reordering the fields of Options would still
    // compile but put the tokens in the wrong places.
    return std::make_unique<LocalAppleSignIn>(LocalAppleSignIn::Options{
        s.GetString("appleUserId"), s.GetString("appleIdentityToken"), s.GetString("appleAuthorizationCode"),
        s.GetBool("appleCancel")});
}

std::unique_ptr<IPurchaseStore> MakeStore(const PlatformSettings& s) {
    LocalPurchaseStore::Options options;
    // Shares the "packageId" key with the device info, so one option changes the package name for
    // both.
    options.packageName = s.GetString("packageId", options.packageName);
    options.failInitialize = s.GetBool("storeFailInit");
    return std::make_unique<LocalPurchaseStore>(std::move(options));
}

}  // namespace

void PlatformServices::Configure(const PlatformSettings& settings, bool desktopLinks) {
    // Reset comes first because it also clears the settings and the link flag; run after the
    // assignments, it would wipe them.
    Reset();
    Get().settings = settings;
    Get().desktopLinks = desktopLinks;
}

void PlatformServices::ConfigureFromBuildSettings(const std::vector<std::string>& args, bool desktopLinks) {
    PlatformSettings settings(BuildSettings::Get("platform"));
    // The options are applied after the build settings are loaded, so where both give a key the
    // command line wins.
    settings.ApplyCommandLine(args);
    Configure(settings, desktopLinks);
}

void PlatformServices::Reset() {
    auto& r = Get();
    // Assigning a fresh registry destroys the services and also turns desktopLinks off, so the
    // next link opener is the recording one.
    r = Registry{};
}

const PlatformSettings& PlatformServices::Settings() { return Get().settings; }

IReachability& PlatformServices::Reachability() { return OrMake(Get().reachability, MakeReachability); }
IDeviceInfo& PlatformServices::DeviceInfo() { return OrMake(Get().deviceInfo, MakeDeviceInfo); }
ILinkOpener& PlatformServices::LinkOpener() { return OrMake(Get().linkOpener, MakeLinkOpener); }
IPushMessaging& PlatformServices::PushMessaging() { return OrMake(Get().push, MakePush); }
IRemoteConfig& PlatformServices::RemoteConfig() { return OrMake(Get().remoteConfig, MakeRemoteConfig); }
IAttribution& PlatformServices::Attribution() { return OrMake(Get().attribution, MakeAttribution); }
IFacebookSdk& PlatformServices::Facebook() { return OrMake(Get().facebook, MakeFacebook); }
IGoogleSignIn& PlatformServices::Google() { return OrMake(Get().google, MakeGoogle); }
IAppleSignIn& PlatformServices::Apple() { return OrMake(Get().apple, MakeApple); }
IPurchaseStore& PlatformServices::PurchaseStore() { return OrMake(Get().store, MakeStore); }

// The setters take ownership and destroy the service held before. Passing null empties the slot,
// so the next access builds the local form from the current settings.
void PlatformServices::SetReachability(std::unique_ptr<IReachability> s) { Get().reachability = std::move(s); }
void PlatformServices::SetDeviceInfo(std::unique_ptr<IDeviceInfo> s) { Get().deviceInfo = std::move(s); }
void PlatformServices::SetLinkOpener(std::unique_ptr<ILinkOpener> s) { Get().linkOpener = std::move(s); }
void PlatformServices::SetPushMessaging(std::unique_ptr<IPushMessaging> s) { Get().push = std::move(s); }
void PlatformServices::SetRemoteConfig(std::unique_ptr<IRemoteConfig> s) { Get().remoteConfig = std::move(s); }
void PlatformServices::SetAttribution(std::unique_ptr<IAttribution> s) { Get().attribution = std::move(s); }
void PlatformServices::SetFacebook(std::unique_ptr<IFacebookSdk> s) { Get().facebook = std::move(s); }
void PlatformServices::SetGoogle(std::unique_ptr<IGoogleSignIn> s) { Get().google = std::move(s); }
void PlatformServices::SetApple(std::unique_ptr<IAppleSignIn> s) { Get().apple = std::move(s); }
void PlatformServices::SetPurchaseStore(std::unique_ptr<IPurchaseStore> s) { Get().store = std::move(s); }

}  // namespace engine
