#include "app/Launcher.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "data/DataMng.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"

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
        else if (a == "--capture") o.captureFile = value("--capture");
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option: " + a);
    }
    if (o.captureFile && o.headless) throw std::invalid_argument("--capture needs the window, not --headless");
    if (o.captureFile && o.frames <= 0) throw std::invalid_argument("--capture needs --frames N (N > 0)");
    return o;
}

std::string Usage() {
    return "usage: tessaly [--headless] [--frames N] [--data-dir DIR] [--resources DIR] [--capture FILE.png]\n";
}

nlohmann::json HeadlessSummary(long frames) {
    nlohmann::json summary = nlohmann::json::object();
    summary["frames"] = frames;
    summary["top_screen"] = "";
    summary["screens"] = nlohmann::json::array();
    // The level the player's record holds (its default on a fresh install).
    summary["level"] = DataMng::Instance().PlayerData->Level;
    return summary;
}

int Run(const Options& options, const std::filesystem::path& executableDir, const FrontendFactory& window) {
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

    std::unique_ptr<Frontend> frontend;
    if (!options.headless) {
        std::string whyNot = "the window is not available in this build";
        if (window) frontend = window(options, whyNot);
        if (!frontend) {
            if (options.captureFile) {
                std::fprintf(stderr, "tessaly: cannot capture a frame: %s\n", whyNot.c_str());
                return 1;
            }
            std::fprintf(stderr, "tessaly: %s; running headless\n", whyNot.c_str());
        }
    }
    Time::setTargetFrameRate(30);
    Scene::Instance().LoadSceneNow(0);
    long frames = EngineLoop::RunRealtime(options.frames);
    EngineLoop::Quit();
    int code = 0;
    std::string error;
    if (frontend && !frontend->Finish(error)) {
        std::fprintf(stderr, "tessaly: %s\n", error.c_str());
        code = 1;
    }
    std::cout << HeadlessSummary(frames).dump() << std::endl;
    frontend.reset();
    EngineLoop::Reset();
    return code;
}

} // namespace App
