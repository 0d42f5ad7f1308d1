// Start-up of the executable: options, folders, settings, the start scene and the frame loop.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

struct Options {
    bool headless = false;
    long frames = -1;
    /// Frames follow each other without waiting for the wall clock (game time still steps by the frame time).
    bool unpaced = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> resourcesDir;
    /// Writes the last frame (of `frames`) to this PNG file; needs the window.
    std::optional<std::filesystem::path> captureFile;
    /// Debug builds: plays these levels by itself and reports them in the summary line.
    std::optional<std::pair<int, int>> autoplay;
    bool help = false;
    /// The process ends as Run returns: the game's world is left standing for the system to take
    /// back, once what it keeps is written. Runs inside a longer process (tests) take it down.
    bool processEndsAfter = false;
};

/// The window a run shows the game in, open from before the start scene loads until the loop stops.
class Frontend {
public:
    virtual ~Frontend() = default;
    /// After the loop: false with `error` set when the run did not do what was asked (a capture).
    virtual bool Finish(std::string& error) = 0;
    /// The game's wiring is installed (the debug page's options are registered); nothing drawn yet.
    virtual void GameInstalled() {}
    /// Adds what the window did to the run's summary line.
    virtual void Summarize(nlohmann::json& summary) const = 0;
};

/// Opens the window, or gives null with `whyNot` set (no display, no window in this build).
using FrontendFactory = std::function<std::unique_ptr<Frontend>(const Options&, std::string& whyNot)>;

/// Parses the command line; throws std::invalid_argument with a message on a bad option.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

/// Sets up folders and settings, opens the window (unless headless or there is none), builds the
/// start scene and runs the frame loop; returns the exit code.
int Run(const Options& options, const std::filesystem::path& executableDir, const FrontendFactory& window = {});

/// Registers every screen template of the game under "UI/" + its name.
void RegisterScreens();

/// The one-line summary printed when a headless run stops.
nlohmann::json HeadlessSummary(long frames);

} // namespace App
