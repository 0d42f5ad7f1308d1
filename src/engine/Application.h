// The application: data folder, resources folder, platform and device facts, lifecycle signals.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, TvOS, LinuxPlayer, WindowsPlayer, OSXEditor, WindowsEditor, Other };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Facts about the device. The defaults describe this desktop; tests set what they need.
struct SystemInfo {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    /// The store that an Android build was packaged for: "GP" or "Amazon".
    std::string androidStore = "GP";
    std::string deviceModel = "Desktop";
    std::string deviceUniqueIdentifier;
    std::string operatingSystem = "Linux";
    std::string systemLanguage = "English";
    /// The device's region as a country code.
    std::string regionName = "US";
    std::string version = "0.2.0";
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Dots per inch of the screen (0: unknown).
    float screenDpi = 0;
    /// The part of the screen clear of notches and rounded corners, in pixels; empty means the whole screen.
    float safeAreaX = 0, safeAreaY = 0, safeAreaWidth = 0, safeAreaHeight = 0;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool isEditor = false;

    static SystemInfo& Current();
    static void Reset();
};

/// Who the engine runs for. The executable sets it before any folder or setting is read; the
/// engine itself names no product.
struct AppIdentity {
    /// Opens the plain error lines ("<name>: ...").
    std::string name = "app";
    /// Prefix of the environment variables read (<prefix>_DATA_DIR, _RESOURCES, _SETTINGS); empty: none.
    std::string envPrefix;
    /// The data folder's name under $XDG_DATA_HOME (or ~/.local/share).
    std::string folderName = "app";
    /// The setting naming extra trusted authorities for HTTPS; empty: none.
    std::string caSetting;
};

class Application {
public:
    static void SetIdentity(AppIdentity identity);
    static const AppIdentity& identity();
    /// The variable <prefix>_<name> of the environment; null when it is unset or empty, or there is no prefix.
    static const char* Environment(std::string_view name);

    /// The folder for the player's saved files; created on first use.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path dir);
    /// Default data folder: $<prefix>_DATA_DIR, else $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>.
    static std::filesystem::path DefaultPersistentDataPath();

    /// The build's resources folder.
    static std::filesystem::path resourcesPath();
    static void SetResourcesPath(std::filesystem::path dir);

    static RuntimePlatform platform() { return SystemInfo::Current().platform; }
    static bool isEditor() { return SystemInfo::Current().isEditor; }
    static NetworkReachability internetReachability() { return SystemInfo::Current().internetReachability; }
    static const std::string& version() { return SystemInfo::Current().version; }

    /// Records the URL; the desktop form also hands it to the system.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    /// Asks the frame loop to stop after this frame.
    static void Quit();
    static bool QuitRequested();

    // Lifecycle signals from the platform, broadcast to every active component.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendLowMemory();

    static void Reset();
};

} // namespace Engine
