/*
 * Keeps the process-wide facts of the application in file-level variables and function-local
 * statics, behind static methods. The two folders are worked out on their first read from the
 * environment and the identity, then remembered, so an identity set after that read no longer
 * moves them. Quitting and opened URLs are only recorded here for others to read, while pause,
 * focus and low memory signals go straight on to the scene.
 */
#include "engine/Application.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/Scene.h"

namespace Engine {
namespace {
std::filesystem::path g_dataPath;
// The data folder was made (or found) since it was last set.
std::atomic<bool> g_dataPathMade = false;
std::filesystem::path g_resourcesPath;
std::vector<std::string> g_urls;
bool g_quit = false;

AppIdentity& Identity() {
    static AppIdentity identity;
    return identity;
}

std::string MakeDeviceId() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[gen() % 16];
    return id;
}
} // namespace

SystemInfo& SystemInfo::Current() {
    static SystemInfo info = [] {
        SystemInfo s;
        s.deviceUniqueIdentifier = MakeDeviceId();
        return s;
    }();
    return info;
}

void SystemInfo::Reset() {
    // The identifier is copied out first because the assignment below overwrites the whole struct.
    // It therefore stays the same across resets, while every other fact returns to its default.
    std::string id = Current().deviceUniqueIdentifier;
    Current() = SystemInfo{};
    Current().deviceUniqueIdentifier = id;
}

void Application::SetIdentity(AppIdentity identity) {
    // Worker threads may read the name while logging: an unchanged identity is not rewritten.
    AppIdentity& current = Identity();
    if (current.name != identity.name || current.envPrefix != identity.envPrefix ||
        current.folderName != identity.folderName || current.caSetting != identity.caSetting)
        current = std::move(identity);
}

const AppIdentity& Application::identity() { return Identity(); }

const char* Application::Environment(std::string_view name) {
    const std::string& prefix = Identity().envPrefix;
    if (prefix.empty()) return nullptr;
    std::string variable = prefix + "_" + std::string(name);
    // With prefix "APP", the name "DATA_DIR" reads APP_DATA_DIR. The returned pointer belongs to
    // the environment: callers must not free it, and should copy the text if they keep it.
    const char* value = std::getenv(variable.c_str());
    return value && *value ? value : nullptr;
}

// Only computes a path and creates nothing. An empty variable counts as unset, so the search goes
// on to the next one. With HOME=/home/u and folder "app" the result is /home/u/.local/share/app;
// with no variable at all it is app-data under the working directory.
std::filesystem::path Application::DefaultPersistentDataPath() {
    const std::string& folder = Identity().folderName;
    if (const char* dir = Environment("DATA_DIR")) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / folder;
    return std::filesystem::current_path() / (folder + "-data");
}

std::filesystem::path Application::persistentDataPath() {
    if (g_dataPath.empty()) g_dataPath = DefaultPersistentDataPath();
    // Made once per folder; a writer whose folder went since makes it again itself.
    if (!g_dataPathMade) {
        std::error_code ec;
        // create_directories returns false for a folder that already exists, hence the second
        // test. If both fail the flag stays false, the path is returned anyway and the next call
        // tries again.
        g_dataPathMade = std::filesystem::create_directories(g_dataPath, ec) || std::filesystem::is_directory(g_dataPath, ec);
    }
    return g_dataPath;
}

// Clearing the flag makes the next read create the new folder. An empty path brings back the
// default on that read.
void Application::SetPersistentDataPath(std::filesystem::path dir) {
    g_dataPath = std::move(dir);
    g_dataPathMade = false;
}

std::filesystem::path Application::resourcesPath() {
    if (g_resourcesPath.empty()) {
        if (const char* dir = Environment("RESOURCES")) g_resourcesPath = dir;
        else g_resourcesPath = std::filesystem::current_path() / "resources";
    }
    return g_resourcesPath;
}

void Application::SetResourcesPath(std::filesystem::path dir) { g_resourcesPath = std::move(dir); }

void Application::OpenURL(const std::string& url) { g_urls.push_back(url); }
const std::vector<std::string>& Application::OpenedUrls() { return g_urls; }

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }

void Application::SendPause(bool paused) { Scene::Instance().BroadcastPause(paused); }
void Application::SendFocus(bool focused) { Scene::Instance().BroadcastFocus(focused); }
void Application::SendLowMemory() { Scene::Instance().BroadcastLowMemory(); }

// Clears only the recorded URLs and the quit request; the folders, identity and device facts stay
// as they are.
void Application::Reset() {
    g_urls.clear();
    g_quit = false;
}

} // namespace Engine
