#include "engine/Application.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/Scene.h"

namespace Engine {
namespace {
std::filesystem::path g_dataPath;
std::filesystem::path g_resourcesPath;
std::vector<std::string> g_urls;
bool g_quit = false;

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
    std::string id = Current().deviceUniqueIdentifier;
    Current() = SystemInfo{};
    Current().deviceUniqueIdentifier = id;
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    if (const char* dir = std::getenv("TESSALY_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tessaly";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tessaly";
    return std::filesystem::current_path() / "tessaly-data";
}

std::filesystem::path Application::persistentDataPath() {
    if (g_dataPath.empty()) g_dataPath = DefaultPersistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
    return g_dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path dir) { g_dataPath = std::move(dir); }

std::filesystem::path Application::resourcesPath() {
    if (g_resourcesPath.empty()) {
        if (const char* dir = std::getenv("TESSALY_RESOURCES"); dir && *dir) g_resourcesPath = dir;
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

void Application::Reset() {
    g_urls.clear();
    g_quit = false;
}

} // namespace Engine
