#include "app/Launcher.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "ads/AdScreens.h"
#include "data/DataMng.h"
#include "data/DataScreens.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "home/HomeScreens.h"
#include "league/LeagueScreens.h"
#include "levels/LevelScreens.h"
#include "pass/PassScreens.h"
#include "play/PlayScreens.h"
#include "shop/ShopScreens.h"
#include "ui/UIManager.h"
#include "ui/UIScreens.h"
#include "versus/VersusScreens.h"

namespace App {

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size()) throw std::invalid_argument(std::string(name) + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") {
            std::string v = value("--frames");
            try {
                size_t used = 0;
                o.frames = std::stol(v, &used);
                if (used != v.size() || o.frames < 0) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                throw std::invalid_argument("--frames needs a whole number of frames, not \"" + v + "\"");
            }
        } else if (a == "--data-dir") o.dataDir = value("--data-dir");
        else if (a == "--resources") o.resourcesDir = value("--resources");
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option: " + a);
    }
    return o;
}

std::string Usage() {
    return "usage: tessaly [--headless] [--frames N] [--data-dir DIR] [--resources DIR]\n";
}

void RegisterScreens() {
    UIScreens::Register();
    DataScreens::Register();
    LevelScreens::Register();
    PlayScreens::Register();
    HomeScreens::Register();
    AdScreens::Register();
    ShopScreens::Register();
    PassScreens::Register();
    VersusScreens::Register();
    LeagueScreens::Register();
}

nlohmann::json HeadlessSummary(long frames) {
    nlohmann::json summary = nlohmann::json::object();
    summary["frames"] = frames;
    auto* manager = Orvane::UI::UIManager::Instance.get();
    summary["top_screen"] = manager ? manager->GetTopUIName() : std::string();
    summary["screens"] = manager ? manager->GetStackUINames() : std::vector<std::string>();
    // The level the player's record holds (its default on a fresh install).
    summary["level"] = DataMng::Instance().PlayerData->Level;
    return summary;
}

int Run(const Options& options, const std::filesystem::path& executableDir) {
    using namespace Engine;
    MainThread::BindCurrentThread();
    if (options.resourcesDir) Application::SetResourcesPath(*options.resourcesDir);
    else Application::SetResourcesPath(executableDir / "resources");
    if (options.dataDir) Application::SetPersistentDataPath(*options.dataDir);

    try {
        Settings::Load(Application::resourcesPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly: %s\n", e.what());
        return 2;
    }

    if (!options.headless) {
        std::fprintf(stderr, "tessaly: the window is not available in this build; running headless\n");
    }
    Time::setTargetFrameRate(30);
    RegisterScreens();
    Scene::Instance().SetSceneBuilder(0, [] { Orvane::UI::UIManager::CreateRoot(); });
    Scene::Instance().LoadSceneNow(0);
    long frames = EngineLoop::RunRealtime(options.frames);
    EngineLoop::Quit();
    std::cout << HeadlessSummary(frames).dump() << std::endl;
    EngineLoop::Reset();
    return 0;
}

} // namespace App
