/*
 * Parses the command line and carries one run of the game from start to exit code. Run first fixes
 * the identity, folders and settings, then claims the data folder, opens a window or falls back to
 * headless, installs the game and runs the frame loop. Afterwards it collects the results into one
 * JSON line on standard output, while messages go to standard error or the error log. The order
 * matters throughout: checks that can refuse the start come before records are touched, and
 * results are read before the engine is reset.
 */
#include "app/Launcher.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "ads/AdScreens.h"
#include "app/DebugWiring.h"
#include "app/StartChecks.h"
#include "app/StartWiring.h"
#include "app/StopSignals.h"
#include "board/ToyTemplates.h"
#include "core/util/ProductIdentity.h"
#include "data/records/DataMng.h"
#include "data/screens/DataScreens.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/FileWriter.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "home/HomeScreens.h"
#include "league/LeagueScreens.h"
#include "league/RankLogic.h"
#include "levels/LevelScreens.h"
#include "pass/PassScreens.h"
#include "platform/RemoteConfigService.h"
#include "play/ctrl/GameCtrl.h"
#include "play/PlayScreens.h"
#include "shell/GameStart.h"
#include "shell/LogicMng.h"
#include "shop/ShopScreens.h"
#include "ui/UIManager.h"
#include "ui/UIScreens.h"
#include "versus/VersusScreens.h"
#ifndef NDEBUG
#include "debug/CongratulationUI.h"
#include "debug/LevelAutoPlay.h"
#endif

namespace App {

// Reads the arguments from left to right; when an option is repeated, its last value wins. Every
// bad input throws std::invalid_argument with a message for the user. --help only sets a flag, so
// a bad option after it is still reported.
Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves the loop index onto it, so the loop does
        // not read the value as an option. In {"--frames", "60"} the index goes from 0 to 1 here
        // and to 2 in the loop.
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
                // stol stops at the first character it cannot use: "12x" gives 12 with `used` 2 of
                // 3 characters and is refused. This throw, like stol's own for text or a number
                // out of range, is caught below and becomes the one message.
                if (used != v.size() || o.frames < 0) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                throw std::invalid_argument("--frames needs a whole number of frames, not \"" + v + "\"");
            }
        } else if (a == "--unpaced") {
            o.unpaced = true;
        } else if (a == "--data-dir") {
            o.dataDir = value("--data-dir");
            // An empty name would silently mean the default folder, the player's real records.
            if (o.dataDir->empty()) throw std::invalid_argument("--data-dir needs a folder, not an empty name");
        }
        else if (a == "--resources") o.resourcesDir = value("--resources");
        else if (a == "--capture") o.captureFile = value("--capture");
        else if (a == "--autoplay") {
            std::string v = value("--autoplay");
#ifdef NDEBUG
            // The value was already taken above, so a missing one is reported first, in release
            // builds too.
            throw std::invalid_argument("--autoplay exists only in debug builds");
#else
            o.autoplay = LevelAutoPlay::ParseRange(v);
            if (!o.autoplay) throw std::invalid_argument("--autoplay needs FROM-TO levels (1 <= FROM <= TO), not \"" + v + "\"");
#endif
        }
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::invalid_argument("unknown option: " + a);
    }
    // Checked after the loop, so the order in which the options were given does not matter.
    if (o.captureFile && o.headless) throw std::invalid_argument("--capture needs the window, not --headless");
    if (o.captureFile && o.frames <= 0) throw std::invalid_argument("--capture needs --frames N (N > 0)");
    return o;
}

std::string Usage() {
    return "usage: tessaly [--headless] [--frames N] [--unpaced] [--data-dir DIR] [--resources DIR] [--capture FILE.png]\n"
           "  --headless       run the frame loop without a window (also what happens without a display)\n"
           "  --frames N       stop after N frames\n"
           "  --unpaced        step frames back to back instead of in real time (game time still\n"
           "                   advances by the frame time): fast scripted runs\n"
           "  --data-dir DIR   the data folder: the saved records (<record>.dat, a damaged one kept as\n"
           "                   <record>.dat.bad) and the error log tessaly.log; made when missing; one\n"
           "                   game at a time (tessaly.lock)\n"
           "  --resources DIR  the compiled content and settings (default: resources beside tessaly)\n"
           "  --capture FILE   with --frames N: write the window's frame N to a PNG file and stop\n"
           "  --autoplay FROM-TO  debug builds: play levels FROM to TO by themselves with hints and add\n"
           "                   won, lost (with the reason) and stuck levels to the summary line; exit code\n"
           "                   0 only when every level was won\n"
           "Environment:\n"
           "  TESSALY_DATA_DIR  the data folder when --data-dir is not given; else $XDG_DATA_HOME/tessaly,\n"
           "                    else $HOME/.local/share/tessaly (XDG_DATA_HOME and HOME are read for it)\n"
           "  TESSALY_SETTINGS  a settings file laid over the build's settings.json and settings.local.json\n"
           "Controls (window):\n"
           "  left click or touch  on a toy: puts it into the tray (three alike match and leave);\n"
           "                       on a button: presses it (pause, boosters, dialogs)\n"
           "  keys                 typing, Backspace and Return in a text field; Escape leaves it;\n"
           "                       in debug builds only: F1 the debug panel; Q a free storm during a\n"
           "                       level, the win streak replayed on the clear screen; once the GM\n"
           "                       window is started, G shows or hides it, A the offer, R the rating\n"
           "  closing the window   ends the run\n"
           "Exit codes: 0 done, 1 no capture written, 2 bad option, setting or data folder (or one in use\n"
           "by another game), 70 an unexpected internal error, 128+N stopped by signal N (after the summary\n"
           "line; Ctrl-C, SIGTERM and SIGHUP end the run after the current frame).\n";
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
#ifndef NDEBUG
    CongratulationUI::RegisterTemplate();
#endif
}

// Collects the game's state after the loop, for runs with a window as well. It reads live objects
// and records, so it has to run before EngineLoop::Reset.
nlohmann::json HeadlessSummary(long frames) {
    nlohmann::json summary = nlohmann::json::object();
    summary["frames"] = frames;
    auto* manager = Orvane::UI::UIManager::Instance.get();
    // Without a UI manager the keys are still written, with an empty name and an empty list, so a
    // reader of the line always finds them.
    summary["top_screen"] = manager ? manager->GetTopUIName() : std::string();
    summary["screens"] = manager ? manager->GetStackUINames() : std::vector<std::string>();
    // The level the player's record holds (its default on a fresh install).
    summary["level"] = DataMng::Instance().PlayerData->Level;
    const GameCtrl& ctrl = GameCtrl::Instance();
    summary["level_state"] = ctrl.StateName();
    summary["playing_level"] = ctrl.PlayingLevel;
    auto league = LogicMng::Live(&LogicMng::RankLogic);
    // 0 stands in when the league logic is absent; the rank below comes from the record and does
    // not depend on it.
    summary["league_status"] = league ? static_cast<int>(league->CurrentStatus) : 0;
    summary["league_rank"] = DataMng::Instance().RankData->Rank;
    return summary;
}

// Returns the process's exit code. The window factory may be empty, in which case the run is
// headless. Each early return happens before the frame loop starts and prints no summary line.
int Run(const Options& options, const std::filesystem::path& executableDir, const FrontendFactory& window) {
    using namespace Engine;
    // Comes first because the environment prefix read below, and with it the name of the data
    // folder variable, is part of the identity.
    Application::SetIdentity(ProductIdentity());
    MainThread::BindCurrentThread();
    if (options.resourcesDir) Application::SetResourcesPath(*options.resourcesDir);
    else Application::SetResourcesPath(executableDir / "resources");
    // Looked at only without --data-dir, since an explicit folder makes the variable irrelevant.
    if (!options.dataDir) {
        // Refused like --data-dir "": an empty name would silently mean the player's real records.
        const std::string variable = Application::identity().envPrefix + "_DATA_DIR";
        // getenv gives null for an unset variable, which is fine; only one that is set to an empty
        // string is refused.
        if (const char* dir = std::getenv(variable.c_str()); dir && !*dir) {
            std::fprintf(stderr, "tessaly: %s needs a folder, not an empty name\n", variable.c_str());
            return 2;
        }
    }
    std::filesystem::path dataDir = options.dataDir ? *options.dataDir : Application::DefaultPersistentDataPath();
    Application::SetPersistentDataPath(dataDir);

    try {
        Settings::Load(Application::resourcesPath());
    } catch (const std::exception& e) {
        // Written straight to standard error, because the log file's place is set only after the
        // data folder has been claimed.
        std::fprintf(stderr, "tessaly: %s\n", e.what());
        return 2;
    }
    // A newer settings file may carry members this build does not know: the start goes on.
    for (const Settings::Member& unknown : Settings::UnknownMembers())
        std::fprintf(stderr, "tessaly: warning: unknown setting %s in %s (not read)\n", unknown.path.c_str(),
                     unknown.file.c_str());
    // Refused before any record is read or written, so that a misconfigured start changes nothing.
    if (auto problem = PrepareDataFolder(dataDir)) {
        std::fprintf(stderr, "tessaly: %s\n", problem->c_str());
        return 2;
    }
    // One game per data folder: a second one would write the same records.
    if (auto problem = LockDataFolder(dataDir)) {
        std::fprintf(stderr, "tessaly: %s\n", problem->c_str());
        return 2;
    }
    // Set only after the lock is held, so a second game refused above does not direct its errors
    // into the log of the one running.
    Debug::SetErrorLogFile(ErrorLogFile(dataDir));
    if (auto problem = CheckSettings()) {
        Debug::ReportError(*problem);
        return 2;
    }
    // A batch a stopped game left is finished (or dropped) before any record is read.
    Orvane::Data::StorageHelp::Recover();

    std::unique_ptr<Frontend> frontend;
    if (!options.headless) {
        // This reason remains when no factory was given; a factory that fails replaces it with its
        // own.
        std::string whyNot = "the window is not available in this build";
        if (window) frontend = window(options, whyNot);
        if (!frontend) {
            // A capture cannot be made without the window, so the run ends here; any other run
            // goes on headless.
            if (options.captureFile) {
                std::fprintf(stderr, "tessaly: cannot capture a frame: %s\n", whyNot.c_str());
                return 1;
            }
            std::fprintf(stderr, "tessaly: %s; running headless\n", whyNot.c_str());
        }
    }
    Time::setTargetFrameRate(30);
    ToyTemplates::Install();
    StartWiring::Install();
    // Follows StartWiring because the debug panel must be added after its options are registered
    // and before the first frame is drawn.
    if (frontend) frontend->GameInstalled();
    // The local remote-configuration service serves the values of a file beside the content, when
    // there is one; without it every tunable keeps its default.
    if (auto* local = dynamic_cast<Platform::LocalRemoteConfigService*>(&Platform::RemoteConfigService::Instance()))
        local->ServeFile(Application::resourcesPath() / "RemoteConfig.json");
    // The start scene's GameStart runs the start sequence from the first frame on.
    Scene::Instance().LoadSceneNow(0);
    // Taken after the start scene is loaded, so the check's real time and levels per minute leave
    // out the start-up.
    const auto realStart = std::chrono::steady_clock::now();
    if (options.autoplay) DebugWiring::StartCheck(options.autoplay->first, options.autoplay->second);
    // The handlers are in place just for the frame loop and are taken out right after it; what was
    // received stays readable for the exit code below.
    StopSignals::Install();
    // Unpaced runs advance the game by a fixed step whatever the real time: at 30 frames a second
    // that is about 0.033 seconds a frame.
    long frames = options.unpaced ? EngineLoop::RunUnpaced(options.frames, 1.0f / Time::targetFrameRate())
                                  : EngineLoop::RunRealtime(options.frames);
    StopSignals::Uninstall();
    // Reached also when the frame limit, not a request to quit, ended the loop.
    EngineLoop::Quit();
    int code = 0;
    std::string error;
    // A failed finish only sets the code, so the summary line is still printed.
    if (frontend && !frontend->Finish(error)) {
        std::fprintf(stderr, "tessaly: %s\n", error.c_str());
        code = 1;
    }
    nlohmann::json summary = HeadlessSummary(frames);
    if (frontend) frontend->Summarize(summary);
    if (options.autoplay) {
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realStart;
        // SummarizeCheck stands first in the condition because it also fills the summary; with the
        // operands swapped, an earlier failure would skip it and lose the "autoplay" entry.
        if (DebugWiring::SummarizeCheck(summary, real.count()) != 0 && code == 0) code = 1;
    }
    std::cout << summary.dump() << std::endl;
    // The frontend goes while the engine is still up, since its destructor removes the debug panel
    // and closes the host.
    frontend.reset();
    // Copied before the reset below, so that the text does not depend on what the reset does to
    // GameStart.
    std::optional<std::string> failure = GameStart::failure;
    // When the process is about to end, it is enough to wait for pending file writes. Otherwise
    // the engine is reset, so that the same process can start another run.
    if (options.processEndsAfter) FileWriter::WaitIdle();
    else EngineLoop::Reset();
    // The codes have an order: an internal start failure gives 1 even if a signal came too, then a
    // signal gives 128 plus its number (SIGINT, 2, gives 130), and only then does the code
    // gathered above count.
    if (failure) {
        Debug::ReportError("tessaly: " + *failure);
        return 1;
    }
    // A run stopped by a signal says so in its exit code, after its summary.
    if (int signal = StopSignals::Received()) return 128 + signal;
    return code;
}

} // namespace App
