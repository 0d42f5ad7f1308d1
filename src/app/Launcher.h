// Start-up of the executable: options, folders, settings, the start scene and the frame loop.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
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
    bool help = false;
};

/// Parses the command line; throws std::invalid_argument with a message on a bad option.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

/// Sets up folders and settings, builds the start scene and runs the frame loop; returns the exit code.
int Run(const Options& options, const std::filesystem::path& executableDir);

/// Registers every screen template of the game under "UI/" + its name.
void RegisterScreens();

/// The one-line summary printed when a headless run stops.
nlohmann::json HeadlessSummary(long frames);

} // namespace App
